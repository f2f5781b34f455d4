"""The module writer produces XM files that read back exactly and that the music clock can follow."""
import math
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

from tools.music import xm_writer
from tools.music.xm_writer import Cell, Envelope, Instrument, Module, Pattern, Sample


def small_module(rows=64, channels=4):
    sample = Sample("tone", [int(8000 * math.sin(i / 5.0)) for i in range(400)], 44100.0, None, 100, 300)
    instrument = Instrument("tone", sample, Envelope([(0, 64), (10, 32)], sustain=1), 500)
    module = Module("test song", channels, 6, 125, [instrument])
    pattern = Pattern(rows, channels)
    pattern.cells[0][0] = Cell(49, 1, 0x50, 0, 0)
    pattern.cells[4][1] = Cell(61, 1, 0, 0x0E, 0xD2)  # note delay is allowed
    pattern.cells[8][2] = Cell(xm_writer.NOTE_OFF)
    pattern.cells[12][3] = Cell(50, 1, 0x30, 0x0C, 0x20)
    module.patterns.append(pattern)
    module.orders = [0, 0]
    return module


class WriteAndRead(unittest.TestCase):
    def test_round_trip_keeps_header_orders_and_cells(self):
        module = small_module()
        info = xm_writer.read(xm_writer.write(module))
        self.assertEqual((info.name, info.channels, info.speed, info.bpm), ("test song", 4, 6, 125))
        self.assertEqual(info.orders, [0, 0])
        self.assertEqual(info.pattern_rows, [64])
        for r in range(64):
            for c in range(4):
                original, parsed = module.patterns[0].cells[r][c], info.patterns[0][r][c]
                self.assertEqual(vars(original), vars(parsed), f"row {r} channel {c}")
        self.assertEqual(info.instrument_names, ["tone"])
        self.assertEqual(info.sample_lengths, [800])  # 16-bit: two bytes a frame

    def test_full_cell_is_stored_unpacked_and_empty_cell_as_one_byte(self):
        pattern = Pattern(4, 1)
        pattern.cells[0][0] = Cell(1, 2, 0x10, 3, 4)
        packed = xm_writer._pack_pattern(pattern)
        self.assertEqual(packed[:5], bytes([1, 2, 0x10, 3, 4]))
        self.assertEqual(packed[5:], b"\x80\x80\x80")

    def test_samples_are_delta_coded_16_bit(self):
        values = [0, 1000, -1000, 32767, -32768, 5]
        raw = xm_writer._delta16(values)
        decoded, level = [], 0
        for (delta,) in struct.iter_unpack("<h", raw):
            level = ((level + delta + 32768) & 0xFFFF) - 32768
            decoded.append(level)
        self.assertEqual(decoded, values)

    def test_instrument_header_is_the_standard_size(self):
        blob = xm_writer._instrument_bytes(small_module().instruments[0])
        self.assertEqual(struct.unpack_from("<I", blob, 0)[0], 263)
        self.assertEqual(len(blob), 263 + 40 + 800)


class ClockRules(unittest.TestCase):
    CASES = [
        ("position jump", Cell(0, 0, 0, 0x0B, 0)),
        ("pattern break", Cell(0, 0, 0, 0x0D, 0)),
        ("pattern loop", Cell(0, 0, 0, 0x0E, 0x62)),
        ("pattern delay", Cell(0, 0, 0, 0x0E, 0xE1)),
        ("sync", Cell(0, 0, 0, 0x0E, 0x81)),
        ("tempo change", Cell(0, 0, 0, 0x0F, 0x90)),
    ]

    def test_effects_that_break_row_counting_are_refused(self):
        for label, cell in self.CASES:
            with self.subTest(label):
                module = small_module()
                module.patterns[0].cells[20][1] = cell
                with self.assertRaises(ValueError):
                    xm_writer.write(module)

    def test_pattern_length_must_be_whole_steps(self):
        module = small_module(rows=30)
        with self.assertRaisesRegex(ValueError, "multiple of 4"):
            xm_writer.write(module)

    def test_tempo_may_be_set_on_the_first_row(self):
        module = small_module()
        module.patterns[0].cells[0][3] = Cell(0, 0, 0, 0x0F, 0x06)
        xm_writer.read(xm_writer.write(module))


class Tuning(unittest.TestCase):
    @staticmethod
    def rate_of(note, relative, finetune):
        return 8363.0 * 2 ** ((note - 49 + relative + finetune / 128.0) / 12.0)

    def test_drum_sample_plays_at_its_own_rate_on_c4(self):
        for rate in (8363.0, 22050.0, 44100.0):
            relative, finetune = xm_writer.tuning_for(rate)
            cents = 1200 * math.log2(self.rate_of(49, relative, finetune) / rate)
            self.assertLess(abs(cents), 1.0, rate)

    def test_pitched_sample_sounds_440_hz_on_a4(self):
        for fundamental in (130.8, 261.6, 441.0, 523.3):
            relative, finetune = xm_writer.tuning_for(44100.0, fundamental)
            heard = fundamental * self.rate_of(58, relative, finetune) / 44100.0
            self.assertLess(abs(1200 * math.log2(heard / 440.0)), 1.0, fundamental)
            self.assertTrue(-128 <= finetune <= 127)

    def test_note_names(self):
        self.assertEqual(xm_writer.note_number("C-0"), 1)
        self.assertEqual(xm_writer.note_number("C-4"), 49)
        self.assertEqual(xm_writer.note_number("A#4"), 59)


@unittest.skipUnless(shutil.which("openmpt123"), "openmpt123 is not installed")
class PlayerAcceptsTheFile(unittest.TestCase):
    def test_player_reads_format_and_length(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "small.xm"
            path.write_bytes(xm_writer.write(small_module()))
            info = subprocess.run(["openmpt123", "--info", str(path)], capture_output=True, text=True, check=True)
            self.assertIn("FastTracker 2", info.stdout)
            # Two orders of 64 rows at speed 6 and 125 BPM: 128 rows of six 20 ms ticks, 15.36 s.
            self.assertRegex(info.stdout, r"Duration\.*: 00:15\.3[56]")


if __name__ == "__main__":
    unittest.main()
