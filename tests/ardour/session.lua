-- Ardour session script for the real-host test stage (run by scripts/test-ardour.sh
-- through ardour7-lua, on the dummy audio backend at 48 kHz and Ardour's default
-- 120 bpm, 4/4).
--
--   session.lua create DIR BLOCK SECONDS [OPTION=VALUE ...]
--       makes a session with one MIDI track holding the plug-in and, after it, the
--       "Kestrune MIDI Log" processor; rolls from the start for SECONDS; saves and
--       closes. Options:
--         cycle=V        sets the "Cycle Length" parameter to V (0..1) first
--         latency=1      runs the dummy backend with playback latency, so Ardour
--                        pre-rolls the track before 0
--         tempo=Q:BPM    changes the tempo to BPM at quarter Q
--         range=A:B      adds a range from sample A to B (the stage makes it the
--                        session's loop) and does not roll
--   session.lua reopen DIR SECONDS [turns=N]
--       opens the saved session and rolls it again; with turns=N it plays the
--       session's loop instead, for N turns and into the next one.
--
-- Prints "cycle VALUE" (the parameter as the session holds it) and one line per MIDI
-- event the plug-in wrote: "event STATUS DATA1 DATA2 SAMPLE" (status in hex, sample
-- on the session's timeline).

local mode, dir = arg[1], arg[2]
local name = "kestrune"

local function fail (what)
	print ("session.lua: " .. what)
	os.exit (1)
end

-- OPTION=VALUE arguments from index `first` on.
local function options (first)
	local o = {}
	for i = first, #arg do
		local key, value = arg[i]:match ("^(%w+)=(.*)$")
		if not key then fail ("bad option " .. arg[i]) end
		o[key] = value
	end
	return o
end

-- The dummy backend gives the tracks playback latency when its first argument is not empty.
local function start_engine (block, latency)
	if AudioEngine:set_backend ("None (Dummy)", latency and "latency" or "", "") == nil then fail ("no dummy backend") end
	if block then AudioEngine:set_buffer_size (block) end
end

local function find_processors (track)
	local plugin, log
	for i = 0, 64 do
		local p = track:nth_processor (i)
		if p:isnil () then break end
		if p:name () == "Kestrune" then plugin = p end
		if p:name () == "Kestrune MIDI Log" then log = p end
	end
	if not plugin or not log then fail ("plug-in or log processor missing") end
	return plugin, log
end

-- Waits in steps of 10 ms until done () holds, for at most `seconds`; true when it held.
local function wait_for (done, seconds)
	for _ = 1, math.ceil (seconds * 100) do
		if done () then return true end
		ARDOUR.LuaAPI.usleep (10000)
	end
	return done ()
end

-- Rolls from the start until the transport has played `seconds`, then stops. The
-- roll waits on the transport's own position, not on the clock, so a busy machine
-- that runs the dummy backend late still plays the whole stretch.
local function roll (seconds)
	local start = Session:current_start_sample ()
	local stop = start + math.floor (seconds * Session:nominal_sample_rate ())
	Session:goto_start (false)
	if not wait_for (function () return Session:transport_sample () == start end, 10) then
		fail (string.format ("the transport did not go to the start (it is at sample %d)", Session:transport_sample ()))
	end
	Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
	if not wait_for (function () return Session:transport_sample () >= stop end, 3 * seconds + 20) then
		fail (string.format ("the transport did not reach sample %d (it is at %d)", stop, Session:transport_sample ()))
	end
	Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
	if not wait_for (function () return not Session:transport_rolling () end, 10) then
		fail ("the transport did not stop")
	end
	ARDOUR.LuaAPI.usleep (200000)   -- the last cycles reach the log
end

-- Plays the session's loop from its start until it has turned `turns` times and
-- is a quarter of the way into the next turn, then stops. Turns are counted on
-- the transport's own position, which jumps back at each.
local function roll_loop (turns)
	local loop = Session:locations ():auto_loop_location ()
	if not loop then fail ("the session has no loop") end
	local first, last = loop:start ():samples (), loop:_end ():samples ()
	Session:request_play_loop (true, true)
	local turned, before = 0, -1
	local function counted ()
		local now = Session:transport_sample ()
		if now < before then turned = turned + 1 end
		before = now
		return turned >= turns and now >= first + (last - first) / 4
	end
	if not wait_for (counted, 3 * turns * (last - first) / Session:nominal_sample_rate () + 20) then
		fail (string.format ("the loop turned %d times (expected %d)", turned, turns))
	end
	Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
	if not wait_for (function () return not Session:transport_rolling () end, 10) then
		fail ("the transport did not stop")
	end
	ARDOUR.LuaAPI.usleep (200000)
end

local function print_log (log)
	local shmem = log:to_insert ():plugin (0):to_luaproc ():shmem ()
	local count = shmem:atomic_get_int (0)
	local events = shmem:to_int (1):array ()
	for i = 0, count - 1 do
		local e = i * 5
		print (string.format ("event %02x %d %d %d", events[e + 1], events[e + 2], events[e + 3], events[e + 4] + events[e + 5]))
	end
end

if mode == "create" then
	local block, seconds, o = tonumber (arg[3]), tonumber (arg[4]), options (5)
	start_engine (block, o.latency == "1")
	if not create_session (dir, name, 48000) then fail ("cannot create the session") end

	local midi = ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1)
	local tracks = Session:new_midi_track (midi, midi, true, ARDOUR.PluginInfo (), nil, nil, 1, name,
	                                       ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
	if tracks:size () ~= 1 then fail ("no MIDI track") end
	local track = tracks:front ()

	local plugin = ARDOUR.LuaAPI.new_plugin (Session, "Kestrune", ARDOUR.PluginType.VST3, "")
	if plugin:isnil () then fail ("the plug-in did not load") end
	if track:add_processor_by_index (plugin, 0, nil, true) ~= 0 then fail ("cannot insert the plug-in") end
	local log = ARDOUR.LuaAPI.new_luaproc (Session, "Kestrune MIDI Log")
	if log:isnil () then fail ("the log processor did not load") end
	if track:add_processor_by_index (log, 1, nil, true) ~= 0 then fail ("cannot insert the log processor") end
	plugin, log = find_processors (track)

	if o.cycle then
		ARDOUR.LuaAPI.set_processor_param (plugin, 0, tonumber (o.cycle))
		ARDOUR.LuaAPI.usleep (300000)   -- the change reaches the plug-in with its next process call
	end
	print (string.format ("cycle %.4f", ARDOUR.LuaAPI.get_processor_param (plugin, 0, true)))

	if o.tempo then
		local at, bpm = o.tempo:match ("^([%d.]+):([%d.]+)$")
		local map = Temporal.TempoMap.fetch_writable ()
		map:set_tempo (Temporal.Tempo (tonumber (bpm), tonumber (bpm), 4),
		               Temporal.timepos_t.from_ticks (math.floor (tonumber (at) * Temporal.ticks_per_beat)))
		Temporal.TempoMap.update (map)
	end

	if o.range then
		local from, to = o.range:match ("^(%d+):(%d+)$")
		Session:locations ():add_range (Temporal.timepos_t (tonumber (from)), Temporal.timepos_t (tonumber (to)))
	else
		roll (seconds)
		print_log (log)
	end
	Session:save_state ("", false, false, false, false, false)
	close_session ()
elseif mode == "reopen" then
	local seconds, o = tonumber (arg[3]), options (4)
	start_engine (nil)
	if not load_session (dir, name) then fail ("cannot open the session") end
	local track = Session:route_by_name (name)
	if track:isnil () then fail ("the track is gone") end
	local plugin, log = find_processors (track)
	print (string.format ("cycle %.4f", ARDOUR.LuaAPI.get_processor_param (plugin, 0, true)))
	if o.turns then
		roll_loop (tonumber (o.turns))
	else
		roll (seconds)
	end
	print_log (log)
	close_session ()
else
	fail ("usage: session.lua create DIR BLOCK SECONDS [OPTION=VALUE ...] | reopen DIR SECONDS [turns=N]")
end
