#pragma once

#include <cstdint>

/** Every colour the window, the sequencer views and the node views paint with,
    as ARGB values (constants, so they are ready before any static initialiser).
    Each value stands here once, under the one name the code uses; a use site
    that needs a juce::Colour makes one from the name. */
namespace Kstr::Palette
{

// ---- The slate ground and its amber accent, shared by every part of the window.
inline constexpr uint32_t background = 0xff0c1318; // the displays, the sequencer views, the window, dialogs
inline constexpr uint32_t headerFill = 0xff141c22; // a display's header, an empty column's header
inline constexpr uint32_t headerLine = 0xff1e2e3e; // the line under a header; separators
inline constexpr uint32_t dimSlate = 0xff3a4a5a;   // the dot of an empty display; idle labels and figures
inline constexpr uint32_t labelSlate = 0xff3a5060; // small labels, dimmer text, hovered outlines
inline constexpr uint32_t mutedText = 0xff4a6070;  // text of what is off; an empty display's caption, icons
inline constexpr uint32_t steelBlue = 0xff5a8090;  // the dot of a named display; the grid's snapping text
inline constexpr uint32_t frameSlate = 0xff5a7080; // the frame of an idle layer column; the window's gear
inline constexpr uint32_t amber = 0xffc95500;      // what is on, selected or active
inline constexpr uint32_t amberText = 0xffc97a44;  // text of what is on, on dark ground
inline constexpr uint32_t peach = 0xffffbb88;      // text on amber
inline constexpr uint32_t focusBlue = 0xff4488bb;  // a focused formula; the overview's frame and the title boxes' glow
inline constexpr uint32_t paleBlue = 0xff88bbff;   // text of a lit blue switch; the overview's caption
inline constexpr uint32_t skyBlue = 0xff4090ff;    // the sixth layer colour; the outline of a lit blue switch
inline constexpr uint32_t softGreen = 0xff5ecc80;  // running: sync, play state, MIDI, logo; the POLYRHYTHM switch
inline constexpr uint32_t white = 0xffffffff;      // the ninth layer colour; thumbs, lit text, highlights

// ---- Slates of the sequencer views and the window.
inline constexpr uint32_t deepSlate = 0xff0a1218;      // window and panel backgrounds
inline constexpr uint32_t slate = 0xff0e1820;          // idle buttons, headers
inline constexpr uint32_t lightSlate = 0xff1a2530;     // hovered buttons, separators
inline constexpr uint32_t slateLine = 0xff243040;      // idle outlines, guide lines
inline constexpr uint32_t idleOutline = 0xff2a3848;    // outlines of header and title buttons that are off
inline constexpr uint32_t faintSlate = 0xff1a2838;     // the window's faint lines: the status bar's edge, an idle header's rule
inline constexpr uint32_t lockedLayer = 0xffb0c8d8;    // a locked layer's frame and padlock
inline constexpr uint32_t pulseAccent = 0xffcc8844;    // pulse counts and the POLYMETER switch
inline constexpr uint32_t repulsorOrange = 0xffff6600; // the repulsor knobs and their icon
inline constexpr uint32_t knobTrack = 0xff1e2a3a;      // the track of a rotary knob
inline constexpr uint32_t stripLine = 0xff333f4c;      // the layer strip's lines
inline constexpr uint32_t cycleUnlitFill = 0xff141c26; // ground of a cycle choice that is off
inline constexpr uint32_t menuSwatchEdge = 0x4c000000; // the frame of a colour swatch in the layer menus

// ---- Neutral greys of the inspectors, the patch canvas, the ring canvas and the layer editor, darkest first.
inline constexpr uint32_t patchGround = 0xff0d0d0d;          // the patch canvas's ground
inline constexpr uint32_t canvasGround = 0xff111111;         // the ring canvas; the text of a lit solo switch
inline constexpr uint32_t nodeButtonGround = 0xff141414;     // a node's idle header button
inline constexpr uint32_t editorPanel = 0xff161616;          // the layer editor's background
inline constexpr uint32_t groundGrey = 0xff1a1a1a;           // button, node box and text box grounds
inline constexpr uint32_t wellGrey = 0xff1e1e1e;             // combo box grounds, readout tracks, the patch grid
inline constexpr uint32_t sliderRowGround = 0xff222222;      // ground of the layer editor's row and range sliders
inline constexpr uint32_t nodeHeader = 0xff242424;           // a node box's header
inline constexpr uint32_t ruleGrey = 0xff2a2a2a;             // rules and slider grounds, idle button outlines
inline constexpr uint32_t nodeOutline = 0xff303030;          // the outline of a node that is neither selected nor hovered
inline constexpr uint32_t edgeGrey = 0xff333333;             // the layer editor's edge and slider tracks; the rings' centre dot
inline constexpr uint32_t nodeButtonOffOutline = 0xff3a3a3a; // the outline of a node's window button while its window is open
inline constexpr uint32_t nodeButtonText = 0xff404040;       // the caption of a node's idle header button
inline constexpr uint32_t outlineGrey = 0xff444444;          // combo box outlines, a hovered node
inline constexpr uint32_t faintGrey = 0xff555555;            // faint text and the text of what is off
inline constexpr uint32_t nodeButtonMark = 0xff606060;       // the window mark on a node's window button
inline constexpr uint32_t offGrey = 0xff666666;              // text of a toggle that is off
inline constexpr uint32_t labelGrey = 0xff888888;            // labels and captions; the tenth layer colour; other cables
inline constexpr uint32_t editorHeaderText = 0xffaaaaaa;     // the layer editor's heading
inline constexpr uint32_t brightGrey = 0xffcccccc;           // titles and values
inline constexpr uint32_t nodeTitle = 0xffdddddd;            // a node box's title

// ---- The node inspectors and displays.
inline constexpr uint32_t inspectorBackground = 0xff0e1418;   // an inspector's ground
inline constexpr uint32_t sliderTrack = 0xb24488ff;           // the track of an inspector slider
inline constexpr uint32_t slateButton = 0xff1a1a2a;           // ground of a blue-slate button
inline constexpr uint32_t litBlueButton = 0xff1a3a5a;         // ground of a lit blue button; a shown sequencer switch
inline constexpr uint32_t textLitBlue = 0xff88aaff;           // text of a lit blue button; the scale's steps on the tone circle
inline constexpr uint32_t harmonyCyan = 0xff44cccc;           // the harmony node's accent
inline constexpr uint32_t buttonLitCyan = 0xff0a4040;         // ground of a lit cyan button
inline constexpr uint32_t paleGreen = 0xff88ff88;             // text of a lit toggle; of an unmuted layer
inline constexpr uint32_t brightGreen = 0xff00c060;           // the first layer colour; a selected node
inline constexpr uint32_t toggleOnGround = 0xff005500;        // ground of a lit toggle in the compact inspector
inline constexpr uint32_t harmonyPolygonButton = 0xff1a1a2e;  // ground of the harmony display's POLYGON button
inline constexpr uint32_t harmonyColtraneButton = 0xff0a2a2a; // ground of the harmony display's COLTRANE button
inline constexpr uint32_t voiceButtonOn = 0xff223322;         // ground of a lit voice button in the harmony inspector
inline constexpr uint32_t voiceTextOn = 0xff88cc88;           // text of a lit voice button
inline constexpr uint32_t transitionButtonOn = 0xff0a3030;    // ground of a lit transition button
inline constexpr uint32_t branchIcon = 0xb8c9a030;            // a display's branch icon
inline constexpr uint32_t windowsIcon = 0xb830a0c0;           // a display's windows icon
inline constexpr uint32_t idleCaption = 0xffb0c8d0;           // the caption of a display that is not active
inline constexpr uint32_t mathButtonText = 0xff556677;        // text of the math inspector's buttons
inline constexpr uint32_t mathStatusText = 0xffff6644;        // the math inspector's formula error
inline constexpr uint32_t formulaOutline = 0xff2a4a6a;        // the outline of the formula editor
inline constexpr uint32_t formulaButtonOn = 0xff2a1a00;       // ground of the lit FORMEL button
inline constexpr uint32_t formulaGround = 0xff141e26;         // the formula editor's ground
inline constexpr uint32_t formulaText = 0xffaaddff;           // the formula editor's text
inline constexpr uint32_t mathInputLabel = 0xffaabbcc;        // the math inspector's input names
inline constexpr uint32_t mathOutputLabel = 0xff88ffaa;       // the math inspector's output value

// ---- The tone circle.
inline constexpr uint32_t toneRing = 0xff2a3a40;         // the outer circle and unlit dots
inline constexpr uint32_t toneInnerRing = 0xff1e2a2e;    // the inner circle
inline constexpr uint32_t toneUnlitDot = 0xff556666;     // the centre of an unlit pitch dot
inline constexpr uint32_t toneActiveCentre = 0xff88ffff; // the active Coltrane centre
inline constexpr uint32_t toneIdleCentre = 0xff2a6666;   // a Coltrane centre that is not active
inline constexpr uint32_t toneC = 0xff4488ff;            // C, and the scale polygon over the circle
inline constexpr uint32_t toneCSharp = 0xff6666aa;
inline constexpr uint32_t toneD = 0xff44bbcc;
inline constexpr uint32_t toneDSharp = 0xff668866;
inline constexpr uint32_t toneE = 0xff88cc44;
inline constexpr uint32_t toneF = 0xffccbb44;
inline constexpr uint32_t toneFSharp = 0xffff8844;
inline constexpr uint32_t toneG = 0xffff4444;
inline constexpr uint32_t toneGSharp = 0xffcc44aa;
inline constexpr uint32_t toneA = 0xff8844cc;
inline constexpr uint32_t toneASharp = 0xff4444ff;
inline constexpr uint32_t toneB = 0xff44ccff;

/** The colour of each pitch class, C first. */
inline constexpr uint32_t toneColours[12] = { toneC, toneCSharp, toneD, toneDSharp, toneE, toneF, toneFSharp, toneG, toneGSharp, toneA, toneASharp, toneB };

// ---- The patch canvas: cables by signal kind, the lit header buttons, the transport warning.
inline constexpr uint32_t rhythmCable = 0xffff7700; // rhythm cables; the running-transport warning's text
inline constexpr uint32_t pulseCable = 0xffffcc00;
inline constexpr uint32_t midiCable = 0xffeeeeee;
inline constexpr uint32_t ctrlCable = 0xff00cc60;
inline constexpr uint32_t harmonyCable = 0xff00cccc;
inline constexpr uint32_t sixthKindCable = 0xffcc2222; // a signal kind numbered 5
inline constexpr uint32_t nodeButtonLit = 0xff1e3555;  // ground of a lit header button
inline constexpr uint32_t nodeButtonLitOutline = 0xff4477aa;
inline constexpr uint32_t nodeButtonLitText = 0xff88aadd;
inline constexpr uint32_t warningGround = 0xcc1a0a00; // ground of the running-transport warning

// ---- The layer colours: layer i (0..7) has entry i as its standard colour; the colour menu offers all sixteen.
inline constexpr uint32_t layerOrange = 0xffff7f00;
inline constexpr uint32_t layerGold = 0xffffd700;
inline constexpr uint32_t layerViolet = 0xffa040ff;
inline constexpr uint32_t layerRed = 0xffff3030;
inline constexpr uint32_t layerPink = 0xffff60b0;
inline constexpr uint32_t layerTeal = 0xff00cfcf;
inline constexpr uint32_t layerSalmon = 0xffff8080;
inline constexpr uint32_t layerMint = 0xff80ff80;
inline constexpr uint32_t layerLavender = 0xff8080ff;
inline constexpr uint32_t layerYellow = 0xffffff00;
inline constexpr uint32_t layerRose = 0xffff4080;
inline constexpr uint32_t layerAqua = 0xff40ffff;

inline constexpr uint32_t layerColours[16] = { brightGreen, layerOrange, layerGold,   layerViolet, layerRed,      skyBlue,     layerPink, layerTeal,
                                               white,       labelGrey,   layerSalmon, layerMint,   layerLavender, layerYellow, layerRose, layerAqua };

// ---- The layer column: its switches, knobs and captions.
inline constexpr uint32_t muteGround = 0xff1e7a1e;   // ground of a layer's mute switch while it plays
inline constexpr uint32_t mutedGround = 0xffbb2222;  // ground of a muted layer's switch
inline constexpr uint32_t soloOnGround = 0xffccaa00; // ground of a lit solo switch
inline constexpr uint32_t swingKnob = 0xff44bbff;
inline constexpr uint32_t phaseScatterKnob = 0xff55ee88;
inline constexpr uint32_t reseedText = 0xff6688bb; // the reseed button's text
inline constexpr uint32_t swingCaption = 0xff3a5570;
inline constexpr uint32_t scatterCaption = 0xff2a5538;
inline constexpr uint32_t velocityCaption = 0xff5a4020;
inline constexpr uint32_t gateCaption = 0xff3a2555;
inline constexpr uint32_t probabilityCaption = 0xff1a4040;

// ---- The scatter kinds: their knobs and their preview ticks on the rings.
inline constexpr uint32_t velocityScatterColour = 0xffffaa44;
inline constexpr uint32_t gateScatterColour = 0xffaa55ff;
inline constexpr uint32_t probabilityScatterColour = 0xff44ddff;

/** The colour of each scatter kind, in the order the views list them (velocity, gate, probability). */
inline constexpr uint32_t scatterKindColours[3] = { velocityScatterColour, gateScatterColour, probabilityScatterColour };

// ---- The layer editor's range slider.
inline constexpr uint32_t rangeTrack = 0xff004400;
inline constexpr uint32_t rangeThumb = 0xff44aa44;

// ---- The sequencer grid.
inline constexpr uint32_t gridLabelOdd = 0xff0c1620; // ground of an odd row's label
inline constexpr uint32_t gridRowEven = 0xff0a1620;
inline constexpr uint32_t gridRowOdd = 0xff08141c;
inline constexpr uint32_t gridRowSeparator = 0xff182028;
inline constexpr uint32_t gridLabelPanel = 0xff0b1620;
inline constexpr uint32_t gridButtonOn = 0xff1a3520;
inline constexpr uint32_t gridButtonOff = 0xff111b26;
inline constexpr uint32_t gridButtonTextOn = 0xff44cc55;
inline constexpr uint32_t gridValueText = 0xffddeeff;
inline constexpr uint32_t gridNameText = 0xff9ab0c0;
inline constexpr uint32_t gridMinorLine = 0xff162028;

// ---- The window: title bar, status bar, column chrome, hover help, welcome.
inline constexpr uint32_t titleText = 0xffaad8ff;          // the title boxes' captions
inline constexpr uint32_t infoBlue = 0xff44aaff;           // INFO mode on
inline constexpr uint32_t readoutText = 0xff8ab0c8;        // readout values and body text
inline constexpr uint32_t idleBoxFill = 0xff0f1820;        // ground of a title box that is off
inline constexpr uint32_t titleBoxFill = 0xff0f1e30;       // the FILE and INFO boxes, the welcome badge
inline constexpr uint32_t idleDot = 0xff2a3a4a;            // an empty second display's dot; SYNC while stopped
inline constexpr uint32_t nightSlate = 0xff1a2a38;         // an empty second display's caption; the welcome's close button
inline constexpr uint32_t workspaceText = 0xff6a8090;      // the workspace name
inline constexpr uint32_t cpuPillGround = 0xff141e28;      // ground of the QX pill
inline constexpr uint32_t cpuMeterGround = 0xff111820;     // ground of the CPU meter
inline constexpr uint32_t audioPortDot = 0xff2a3f52;       // the audio ports' dots
inline constexpr uint32_t midiLabel = 0xff3a5a50;          // the MIDI caption
inline constexpr uint32_t midiOutDot = 0xff4aff91;         // the MIDI out port's dot (drawn at alpha 0xe6)
inline constexpr uint32_t titleBarBottom = 0xff131c26;     // the title bar's gradient at its foot
inline constexpr uint32_t titleBarEdge = 0xff1e2d3e;       // the line under the title bar
inline constexpr uint32_t logoText = 0xff7a96aa;           // KESTRUNE beside the logo
inline constexpr uint32_t fileBoxOutline = 0xff3a6080;     // the outline of the FILE and idle INFO boxes
inline constexpr uint32_t infoBoxFill = 0xff081828;        // ground of the INFO box in INFO mode
inline constexpr uint32_t patchEditFill = 0xff2a1000;      // ground of the PATCH box while the patch is edited
inline constexpr uint32_t patchIdleText = 0xff4a6878;      // the PATCH box's caption while it is off
inline constexpr uint32_t statusBarBottom = 0xff101820;    // the status bar's gradient at its foot
inline constexpr uint32_t stoppedRed = 0xffcc3333;         // the transport state while stopped
inline constexpr uint32_t playingBadge = 0xff0a2010;       // ground of the transport state while playing
inline constexpr uint32_t stoppedBadge = 0xff200a0a;       // ground of the transport state while stopped
inline constexpr uint32_t idleColumnFrame = 0xff1e2d3a;    // the frame of a column that is not active
inline constexpr uint32_t emptyHeaderFill = 0xff10181e;    // an empty second display's header
inline constexpr uint32_t emptyHintText = 0xff18242e;      // an empty second display's hint
inline constexpr uint32_t overviewButtonFill = 0xff0f2030; // ground of the overview button while it is on
inline constexpr uint32_t helpBoxFill = 0xf4030c14;        // ground of the hover help
inline constexpr uint32_t helpBoxOutline = 0xff2a6a8a;
inline constexpr uint32_t helpText = 0xffcce4f8;
inline constexpr uint32_t welcomeCloseText = 0xffc0d8e8;    // the welcome's close button text
inline constexpr uint32_t welcomeOptionGround = 0xff0e1a24; // the welcome's "don't show" button
inline constexpr uint32_t welcomeOptionText = 0xff607080;
inline constexpr uint32_t welcomeRule = 0xff1e3040; // the line under the welcome's heading

} // namespace Kstr::Palette
