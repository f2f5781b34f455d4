"""The instrument bank of the composer: drums, bass, chords, leads and layers, all synthesised.

Pitched loops use an integer period so the loop is seamless; detuned voices complete whole
cycles within the loop for the same reason."""
import math
import random
from typing import Dict

from tools.music import synth
from tools.music.synth import RATE
from tools.music.xm_writer import Envelope, Instrument, Sample


def _drum(name: str, signal, volume: int = 64, pan: int = 128, peak: float = 0.97) -> Instrument:
    data = synth.to_int16(synth.normalize(synth.fade_out(signal, 0.004), peak))
    return Instrument(name, Sample(name, data, RATE, None, volume=volume, panning=pan))


def kick(p: Dict) -> Instrument:
    length = p.get("length", 0.45)
    n = int(length * RATE)
    body = synth.sine_sweep(n, p.get("start_hz", 160.0), p.get("end_hz", 48.0), p.get("sweep", 0.035))
    body = synth.multiply(body, synth.exp_decay(n, p.get("decay", 0.16), 0.001))
    click = synth.biquad(synth.noise(int(0.006 * RATE), random.Random(11)), "band", 3500.0, 0.8)
    click = synth.multiply(click, synth.exp_decay(len(click), 0.0015))
    signal = synth.mix((body, 1.0), (click, p.get("click", 0.35)))
    return _drum("kick", synth.soft_clip(signal, p.get("drive", 1.6)), p.get("volume", 64))


def snare(p: Dict) -> Instrument:
    n = int(0.32 * RATE)
    rng = random.Random(21)
    tone = synth.mix((synth.sine_sweep(n, 260.0, p.get("tone_hz", 185.0), 0.01), 1.0),
                     (synth.sine_sweep(n, 420.0, 330.0, 0.01), 0.5))
    tone = synth.multiply(tone, synth.exp_decay(n, 0.045, 0.0005))
    rattle = synth.biquad(synth.noise(n, rng), "high", p.get("noise_hz", 1400.0), 0.6)
    rattle = synth.multiply(rattle, synth.exp_decay(n, p.get("decay", 0.1), 0.0005))
    signal = synth.mix((tone, p.get("tone", 0.7)), (rattle, 1.0))
    return _drum("snare", synth.soft_clip(signal, p.get("drive", 2.0)), p.get("volume", 60), 124)


def clap(p: Dict) -> Instrument:
    n = int(0.35 * RATE)
    rng = random.Random(31)
    raw = synth.noise(n, rng)
    env = [0.0] * n
    for burst, start in enumerate((0.0, 0.009, 0.019, 0.028)):
        s = int(start * RATE)
        for i in range(s, n):
            tail = 0.003 if burst < 3 else p.get("decay", 0.07)
            env[i] = max(env[i], math.exp(-(i - s) / (tail * RATE)))
    signal = synth.biquad(synth.multiply(raw, env), "band", p.get("hz", 1300.0), 1.2)
    signal = synth.mix((signal, 1.0), (synth.biquad(synth.multiply(raw, env), "high", 3000.0), 0.3))
    return _drum("clap", signal, p.get("volume", 50), 132)


def _metal(n: int, seed: int) -> list:
    # Six detuned square partials give the metallic body of cymbals and hats.
    ratios = (2.0, 3.0, 4.16, 5.43, 6.79, 8.21)
    base = 330.0 + seed
    out = [0.0] * n
    for r in ratios:
        f = base * r / RATE
        for i in range(n):
            out[i] += 1.0 if (i * f) % 1.0 < 0.5 else -1.0
    return out


def hat(p: Dict, open_hat: bool) -> Instrument:
    decay = p.get("open_decay", 0.22) if open_hat else p.get("decay", 0.028)
    n = int((decay * 5 + 0.01) * RATE)
    rng = random.Random(41 if open_hat else 42)
    signal = synth.mix((synth.noise(n, rng), 0.7), (_metal(n, 7), 0.08))
    signal = synth.biquad(synth.biquad(signal, "high", 7000.0, 0.7), "high", 6000.0, 0.6)
    signal = synth.multiply(signal, synth.exp_decay(n, decay, 0.0008))
    name = "open hat" if open_hat else "closed hat"
    return _drum(name, signal, p.get("open_volume" if open_hat else "volume", 34 if open_hat else 38), 156)


def shaker(p: Dict) -> Instrument:
    n = int(0.14 * RATE)
    signal = synth.biquad(synth.noise(n, random.Random(51)), "band", 6500.0, 1.0)
    env = [min(1.0, i / (0.018 * RATE)) * math.exp(-max(0, i - 0.018 * RATE) / (0.035 * RATE)) for i in range(n)]
    return _drum("shaker", synth.multiply(signal, env), p.get("volume", 30), 96)


def crash(p: Dict) -> Instrument:
    n = int(2.2 * RATE)
    signal = synth.mix((synth.noise(n, random.Random(61)), 0.8), (_metal(n, 23), 0.12))
    signal = synth.biquad(signal, "high", 4200.0, 0.6)
    signal = synth.multiply(signal, synth.exp_decay(n, 0.55, 0.002))
    return _drum("crash", signal, p.get("volume", 30), 100)


def tom(p: Dict) -> Instrument:
    n = int(0.4 * RATE)
    body = synth.sine_sweep(n, 240.0, p.get("hz", 120.0), 0.05)
    body = synth.multiply(body, synth.exp_decay(n, 0.12, 0.001))
    return _drum("tom", synth.soft_clip(body, 1.4), p.get("volume", 52), 140)


def _period(hz: float) -> int:
    return max(8, int(round(RATE / hz)))


def _pitched(name, signal, period, loop_length, volume, pan, env, fadeout, vibrato=(0, 0, 0, 0), peak=0.9):
    f0 = RATE / period
    data = synth.to_int16(synth.normalize(signal, peak))
    loop_start = len(data) - loop_length if loop_length else 0
    sample = Sample(name, data, RATE, f0, loop_start, loop_length, volume, pan)
    return Instrument(name, sample, env, fadeout, vibrato)


def _unison(period: int, cycles: int, detunes, harmonics, extra_cycles: int = 1):
    """Detuned voices; the loop (period × cycles samples) holds whole cycles of every voice."""
    loop = period * cycles
    table = synth.harmonic_table(2048, harmonics)
    total = loop * (1 + extra_cycles)
    out = [0.0] * total
    for k, d in enumerate(detunes):
        voice = synth.read_table(table, (cycles + d) / loop, total, phase=(k * 0.37) % 1.0)
        for i, v in enumerate(voice):
            out[i] += v
    return out, loop


def bass(p: Dict) -> Instrument:
    """Plucky filtered saw, one shot with a falling filter; sustains through a looped tail."""
    period = _period(65.41 * 2)  # base C-3, played an octave or two down
    cycles = 8
    harm = [a * (0.6 if h % 2 == 0 else 1.0) for h, a in enumerate(synth.saw_harmonics(40), start=1)]
    if p.get("square"):
        harm = synth.square_harmonics(40)
    kind = p.get("kind", "saw")
    if kind == "reese":  # two detuned saws beating against each other
        cycles = 64
        tone, loop = _unison(period, cycles, (-1, 1), synth.saw_harmonics(40), extra_cycles=2)
    elif kind == "fm":
        cycles = 8
        tone, loop = _fm_loop(period, cycles, 1, p.get("index", 2.2), cycles * 41), period * cycles
    else:
        tone, loop = _unison(period, cycles, (0,), harm, extra_cycles=40)
    cutoff, top = p.get("cutoff", 500.0), p.get("peak_cutoff", 2400.0)
    settle = len(tone) - 2 * loop
    signal = synth.biquad(tone, "low", lambda i: cutoff + top * math.exp(-i / (0.06 * RATE)) if i < settle else cutoff,
                          p.get("q", 1.4))
    sub = synth.read_table(synth.harmonic_table(256, [1.0]), 1.0 / period, len(signal))
    signal = synth.soft_clip(synth.mix((signal, 1.0), (sub, p.get("sub", 0.5))), 1.2)
    env = Envelope([(0, 64), (6, 56), (40, 44), (120, 36)], sustain=3)
    return _pitched("bass", signal, period, loop, p.get("volume", 48), 128, env, 2000)


def pad(p: Dict) -> Instrument:
    period = _period(261.63)
    harm = synth.saw_harmonics(28)
    tone, loop = _unison(period, 160, (-2, -1, 0, 1, 2), harm, extra_cycles=1)
    signal = synth.biquad(tone, "low", p.get("cutoff", 1800.0), 0.8)
    attack = p.get("attack", 14)
    env = Envelope([(0, 0), (attack, 58), (attack + 30, 48), (attack + 200, 44)], sustain=3)
    return _pitched("pad", signal, period, loop, p.get("volume", 30), p.get("pan", 128), env, 700, peak=0.8)


def keys(p: Dict) -> Instrument:
    """Electric-piano tone: a few partials with their own decays, bright tine at the attack."""
    period = _period(261.63)
    n = int(1.8 * RATE)
    out = [0.0] * n
    partials = ((1, 1.0, 1.2), (2, 0.45, 0.5), (3, 0.15, 0.25), (4, 0.12, 0.12), (7, 0.06, 0.04))
    for mult, amp, decay in partials:
        step = synth.TAU * mult / period
        for i in range(n):
            out[i] += amp * math.sin(step * i) * math.exp(-i / (decay * RATE))
    tremolo = p.get("tremolo", 0.0)
    if tremolo:
        out = [v * (1.0 - tremolo * (0.5 + 0.5 * math.sin(synth.TAU * 4.5 * i / RATE))) for i, v in enumerate(out)]
    out = synth.soft_clip(out, 1.3)
    env = Envelope([(0, 64), (200, 64)], sustain=1)
    return _pitched("keys", synth.fade_out(out, 0.05), period, 0, p.get("volume", 40), p.get("pan", 100), env, 900)


def _fm_loop(period: int, cycles: int, ratio: int, index: float, total_cycles: int) -> list:
    """Two-operator FM; whole-number ratios keep every cycle equal, so the loop is seamless."""
    n = period * total_cycles
    w = synth.TAU / period
    return [math.sin(w * i + index * math.sin(w * ratio * i)) for i in range(n)]


ORGAN_DRAWBARS = [1.0, 0.8, 0.6, 0.0, 0.45, 0.0, 0.0, 0.3]


def lead(p: Dict) -> Instrument:
    period = _period(523.25)  # base C-5
    shape = p.get("shape", "saw")
    attack = 2
    if shape == "fm":
        tone = _fm_loop(period, 96, int(p.get("ratio", 2)), p.get("index", 1.5), 192)
        loop = period * 96
        signal = synth.biquad(tone, "low", p.get("cutoff", 6000.0), 0.7)
    else:
        harm = synth.saw_harmonics(10) if shape in ("saw", "brass") else synth.square_harmonics(10)
        if shape == "soft":
            harm = [1.0, 0.35, 0.2, 0.08, 0.05, 0.02]
        elif shape == "organ":
            harm = ORGAN_DRAWBARS
        elif shape == "brass":
            attack = 7  # brass swells into the note
        tone, loop = _unison(period, 96, (-1, 0, 1) if p.get("unison", True) else (0,), harm, extra_cycles=1)
        signal = synth.biquad(tone, "low", p.get("cutoff", 3500.0), 0.9)
    env = Envelope([(0, 0), (attack, 64), (attack + 14, 52), (120, 46)], sustain=3)
    return _pitched("lead", signal, period, loop, p.get("volume", 40), p.get("pan", 128), env, 1200,
                    vibrato=(0, 40, p.get("vibrato_depth", 4), 10))


def pluck(p: Dict) -> Instrument:
    period = _period(523.25)
    n = int(0.7 * RATE)
    harm = synth.square_harmonics(12) if p.get("square", True) else synth.saw_harmonics(12)
    tone = synth.read_table(synth.harmonic_table(2048, harm), 1.0 / period, n)
    signal = synth.biquad(tone, "low", lambda i: 700.0 + 5000.0 * math.exp(-i / (0.05 * RATE)), 2.0)
    signal = synth.multiply(signal, synth.exp_decay(n, p.get("decay", 0.16), 0.001))
    env = Envelope([(0, 64), (100, 64)], sustain=1)
    return _pitched("pluck", synth.fade_out(signal, 0.02), period, 0, p.get("volume", 36), p.get("pan", 170), env, 1500)


def voice(p: Dict) -> Instrument:
    """A sung 'aah': a saw through three formant band-passes."""
    period = _period(261.63)
    tone, loop = _unison(period, 120, (-1, 0, 1), synth.saw_harmonics(30), extra_cycles=1)
    formants = p.get("formants", ((700.0, 1.0), (1150.0, 0.6), (2600.0, 0.25)))
    parts = [(synth.biquad(tone, "band", f, 6.0), g) for f, g in formants]
    env = Envelope([(0, 0), (10, 60), (30, 50), (200, 46)], sustain=3)
    return _pitched("voice", synth.mix(*parts), period, loop, p.get("volume", 34), p.get("pan", 80), env, 900)


def bell(p: Dict) -> Instrument:
    period = _period(523.25)
    n = int(1.6 * RATE)
    out = [0.0] * n
    for mult, amp, decay in ((1.0, 1.0, 0.6), (2.0, 0.3, 0.3), (2.76, 0.35, 0.25), (5.4, 0.12, 0.08)):
        step = synth.TAU * mult / period
        for i in range(n):
            out[i] += amp * math.sin(step * i) * math.exp(-i / (decay * RATE))
    env = Envelope([(0, 64), (100, 64)], sustain=1)
    return _pitched("bell", synth.fade_out(out, 0.05), period, 0, p.get("volume", 30), p.get("pan", 190), env, 1200)


BUILDERS = {
    "kick": kick,
    "snare": snare,
    "clap": clap,
    "hat": lambda p: hat(p, False),
    "open_hat": lambda p: hat(p, True),
    "shaker": shaker,
    "crash": crash,
    "tom": tom,
    "bass": bass,
    "pad": pad,
    "keys": keys,
    "lead": lead,
    "pluck": pluck,
    "voice": voice,
    "bell": bell,
}


def build(kind: str, params: Dict) -> Instrument:
    if kind not in BUILDERS:
        raise ValueError(f"unknown instrument kind '{kind}'")
    return BUILDERS[kind](params)
