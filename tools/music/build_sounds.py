"""Content step: the game's sound effects, synthesised, and "game_sounds", which names every effect
and every song. Effects are 16-bit mono WAV at 44.1 kHz, peaking at -3 dBFS."""
import hashlib
import math
import random
import shutil
import struct
import wave
from pathlib import Path
from typing import Dict, List
from xml.sax.saxutils import quoteattr

from tools.music import build_music, composer, synth
from tools.music.synth import RATE, TAU

PEAK = 10 ** (-3 / 20)


def _tone(freq: float, seconds: float, partials=((1, 1.0),), decay: float = 0.2, attack: float = 0.002):
    n = int(seconds * RATE)
    out = [0.0] * n
    for mult, amp in partials:
        w = TAU * freq * mult / RATE
        for i in range(n):
            out[i] += amp * math.sin(w * i)
    return synth.multiply(out, synth.exp_decay(n, decay, attack))


def _delayed(signal: List[float], seconds: float) -> List[float]:
    return [0.0] * int(seconds * RATE) + list(signal)


def correct() -> List[float]:
    bell = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08))
    first = _tone(1318.5, 0.35, bell, 0.09)
    second = _delayed(_tone(1975.5, 0.3, bell, 0.12), 0.055)
    return synth.mix((first, 0.8), (second, 1.0))


def bad() -> List[float]:
    n = int(0.22 * RATE)
    thud = synth.multiply(synth.sine_sweep(n, 220.0, 90.0, 0.04), synth.exp_decay(n, 0.06, 0.002))
    dull = synth.biquad(synth.noise(n, random.Random(3)), "low", 600.0, 0.7)
    dull = synth.multiply(dull, synth.exp_decay(n, 0.03, 0.001))
    return synth.mix((thud, 1.0), (dull, 0.5))


def horrible() -> List[float]:
    n = int(0.42 * RATE)
    table = synth.harmonic_table(1024, synth.saw_harmonics(24))
    out = []
    for base in (116.0, 123.0):
        phase, voice = 0.0, []
        for i in range(n):
            phase += (base * (1.0 - 0.25 * i / n)) / RATE
            voice.append(table[int(phase * 1024) % 1024])
        out.append(voice)
    buzz = synth.mix((out[0], 0.6), (out[1], 0.6), (synth.noise(n, random.Random(5)), 0.15))
    buzz = synth.biquad(buzz, "low", 1800.0, 1.0)
    env = [min(1.0, i / (0.004 * RATE)) * (1.0 if i < n * 0.6 else (n - i) / (n * 0.4)) for i in range(n)]
    return synth.soft_clip(synth.multiply(buzz, env), 1.8)


def add_to_set() -> List[float]:
    """A quick upward pop."""
    n = int(0.1 * RATE)
    phase, out = 0.0, []
    for i in range(n):
        phase += TAU * (420.0 + 900.0 * i / n) / RATE
        out.append(math.sin(phase) + 0.2 * math.sin(2 * phase))
    return synth.multiply(out, synth.exp_decay(n, 0.025, 0.001))


def define_set() -> List[float]:
    parts = []
    for k, freq in enumerate((1046.5, 1318.5, 1568.0)):
        parts.append((_delayed(_tone(freq, 0.12, ((1, 1.0), (2, 0.2)), 0.04), 0.045 * k), 0.8))
    return synth.mix(*parts)


def set_score() -> List[float]:
    notes = (523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0, 2093.0)
    parts = [(_delayed(_tone(f, 0.6, ((1, 1.0), (2, 0.3), (3, 0.1)), 0.16), 0.04 * k), 0.55) for k, f in enumerate(notes)]
    n = int(1.0 * RATE)
    rng = random.Random(9)
    sparkle = synth.biquad(synth.noise(n, rng), "high", 7000.0, 0.7)
    sparkle = synth.multiply(sparkle, [(0.5 + 0.5 * math.sin(TAU * 23 * i / RATE)) * math.exp(-i / (0.3 * RATE))
                                       for i in range(n)])
    return synth.mix(*parts, (_delayed(sparkle, 0.12), 0.35))


def _swell(n: int, rng: random.Random, count: int) -> List[float]:
    """A slowly changing loudness made of random bumps."""
    env = [0.0] * n
    for _ in range(count):
        centre, width = rng.uniform(0.0, n), rng.uniform(0.15, 0.6) * RATE
        height = rng.uniform(0.4, 1.0)
        for i in range(max(0, int(centre - 3 * width)), min(n, int(centre + 3 * width))):
            env[i] += height * math.exp(-((i - centre) / width) ** 2)
    return env


def cheer(seed: int) -> List[float]:
    rng = random.Random(100 + seed)
    n = int(2.4 * RATE)
    bands = ((900.0, 1.0), (1700.0, 0.8), (2800.0, 0.5), (4200.0, 0.3))
    parts = [(synth.multiply(synth.biquad(synth.noise(n, rng), "band", f, 2.0), _swell(n, rng, 6)), g)
             for f, g in bands]
    for _ in range(2 + seed):  # whistles and whoops gliding over the crowd
        start, length = rng.uniform(0.1, 1.4), rng.uniform(0.3, 0.6)
        f0, f1 = rng.uniform(1400, 2200), rng.uniform(2000, 3200)
        m = int(length * RATE)
        phase, glide = 0.0, []
        for i in range(m):
            phase += TAU * (f0 + (f1 - f0) * math.sin(math.pi * i / m)) / RATE
            glide.append(math.sin(phase) * math.sin(math.pi * i / m) ** 2)
        parts.append((_delayed(glide, start), 0.25))
    out = synth.mix(*parts)
    env = [min(1.0, i / (0.25 * RATE)) * min(1.0, (n - i) / (0.8 * RATE)) for i in range(len(out))]
    return synth.multiply(out, env + [0.0] * (len(out) - len(env)))


def boo(seed: int) -> List[float]:
    rng = random.Random(200 + seed)
    n = int(2.0 * RATE)
    table = synth.harmonic_table(1024, synth.saw_harmonics(30))
    voices = []
    for _ in range(7):
        base, fall, phase = rng.uniform(95.0, 170.0), rng.uniform(0.15, 0.35), rng.random()
        start = rng.uniform(0.0, 0.25)
        v = []
        for i in range(n):
            t = i / RATE
            phase += base * (1.0 - fall * min(1.0, t / 1.8)) * (1 + 0.01 * math.sin(TAU * 5 * t)) / RATE
            v.append(table[int(phase * 1024) % 1024] if t >= start else 0.0)
        voices.append((v, 1.0))
    raw = synth.mix(*voices)
    formant = synth.mix((synth.biquad(raw, "band", 320.0, 4.0), 1.0), (synth.biquad(raw, "band", 800.0, 5.0), 0.35))
    breath = synth.biquad(synth.noise(n, rng), "band", 500.0, 1.5)
    out = synth.mix((formant, 1.0), (breath, 0.12))
    env = [min(1.0, i / (0.2 * RATE)) * min(1.0, (n - i) / (0.7 * RATE)) for i in range(n)]
    return synth.multiply(out, env)


EFFECTS = {
    "sfx_beat_match_correct": (correct, 80),
    "sfx_beat_match_bad": (bad, 90),
    "sfx_beat_match_horrible": (horrible, 45),  # a dense buzz: sounds loud at a low peak
    "sfx_group_add_to_set": (add_to_set, 70),
    "sfx_group_define_set": (define_set, 70),
    "sfx_group_set_score": (set_score, 90),
    "sfx_cheer_1": (lambda: cheer(1), 70),
    "sfx_cheer_2": (lambda: cheer(2), 70),
    "sfx_cheer_3": (lambda: cheer(3), 70),
    "sfx_boo_1": (lambda: boo(1), 70),
    "sfx_boo_2": (lambda: boo(2), 70),
    "sfx_boo_3": (lambda: boo(3), 70),
    "sfx_boo_4": (lambda: boo(4), 70),
}


def write_wav(path: Path, signal: List[float]) -> None:
    data = synth.to_int16(synth.normalize(synth.fade_out(list(signal), 0.005), PEAK))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(data)}h", *data))


def sound_lines(songs: List[Dict]) -> List[str]:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<!-- Sound effects, the songs of the levels and the menu music. -->",
             "<resources>"]
    for name, (_make, volume) in EFFECTS.items():
        lines.append(f'  <sound name="{name}" src="{name}" type="effect" volume="{volume}"/>')
    for sheet in songs:
        if sheet.get("loop"):  # menu music: every layer plays, and it is no level's song
            lines.append(f'  <sound name="{sheet["name"]}" src="{sheet["name"]}" type="music"/>')
            continue
        lines.append(f'  <sound name="{sheet["name"]}" src="{sheet["name"]}" type="music" '
                     f'extraTrackOffset="{composer.EXTRA_TRACK_OFFSET}" title={quoteattr(sheet["title"])}/>')
    lines.append("</resources>")
    return lines


def build(data: Path, out: Path, work: Path) -> None:
    sounds = out / "sounds"
    sounds.mkdir(parents=True, exist_ok=True)
    # The effects change only with their code: keep them under a hash of it.
    code = Path(__file__).read_bytes() + Path(synth.__file__).read_bytes()
    digest = hashlib.sha256(code).hexdigest()[:24]
    cache = work / "sfx-cache" / digest
    for stale in (p for p in cache.parent.glob("*") if p != cache):
        shutil.rmtree(stale, ignore_errors=True)
    cache.mkdir(parents=True, exist_ok=True)
    for name, (make, _volume) in EFFECTS.items():
        if not (cache / f"{name}.wav").exists():
            write_wav(cache / f"{name}.part", make())
            (cache / f"{name}.part").replace(cache / f"{name}.wav")
        shutil.copyfile(cache / f"{name}.wav", sounds / f"{name}.wav")
    (out / "game_sounds.xml").write_text("\n".join(sound_lines(build_music.song_sheets(data))) + "\n")
