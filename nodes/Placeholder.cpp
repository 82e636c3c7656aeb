namespace Kstr {}
