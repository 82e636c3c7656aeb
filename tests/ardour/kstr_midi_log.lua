ardour {
	["type"]    = "dsp",
	name        = "Kestrune MIDI Log",
	category    = "Utility",
	license     = "MIT",
	author      = "Kestrune tests",
	description = [[Passes MIDI through and logs every event with the transport sample of its cycle, for the session script to read.]]
}

-- shared memory: [0] events logged, then five ints per event:
-- status, data 1, data 2, the cycle's transport sample, the event's offset in the cycle
local capacity = 4096
local fields = 5

function dsp_ioconfig ()
	return { { midi_in = 1, midi_out = 1, audio_in = -1, audio_out = -1 }, }
end

function dsp_init (rate)
	self:shmem ():allocate (1 + capacity * fields)
	self:shmem ():clear ()
end

function dsp_configure (ins, outs)
	n_out = outs
end

function dsp_runmap (bufs, in_map, out_map, n_samples, offset)
	ARDOUR.DSP.process_map (bufs, n_out, in_map, out_map, n_samples, offset)

	local ib = in_map:get (ARDOUR.DataType ("midi"), 0)
	if ib == ARDOUR.ChanMapping.Invalid then return end

	local shmem = self:shmem ()
	local count = shmem:atomic_get_int (0)
	local log = shmem:to_int (1):array ()
	local start = Session:transport_sample ()
	for _, e in pairs (bufs:get_midi (ib):table ()) do
		if count < capacity then
			local bytes = e:buffer ():array ()
			local base = count * fields
			log[base + 1] = bytes[1]
			log[base + 2] = e:size () > 1 and bytes[2] or 0
			log[base + 3] = e:size () > 2 and bytes[3] or 0
			log[base + 4] = start
			log[base + 5] = e:time () - offset
			count = count + 1
		end
	end
	shmem:atomic_set_int (0, count)
end
