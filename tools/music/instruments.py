"""The instrument bank of the composer: drums, bass, chords, leads and layers, all synthesised.

Pitched loops use an integer period so the loop is seamless; detuned voices complete whole
cycles within the loop for the same reason."""
import math
import random
from typing import Dict

from tools.music import synth
from tools.music.synth import RATE
from tools.music.xm_writer import Envelope, Instrument, Sample


HALF = RATE // 2


def _halve(signal) -> list:
    """Every other sample after a low-pass below the new Nyquist: for sounds with little above 9 kHz."""
    return synth.biquad(synth.biquad(signal, "low", 9000.0, 0.6), "low", 9000.0, 0.6)[::2]


def _drum(name: str, signal, volume: int = 64, pan: int = 128, peak: float = 0.97, low: bool = False,
          env: Envelope = None, loop: int = 0) -> Instrument:
    """A drum sample; `low` ones (kicks, toms) are stored at half rate, a `loop` rings on under `env`."""
    signal = synth.fade_out(signal, 0.004) if not loop else signal
    rate = RATE
    if low:
        signal, rate = _halve(signal), HALF
    data = synth.to_int16(synth.normalize(signal, peak))
    sample = Sample(name, data, rate, None, len(data) - loop if loop else 0, loop, volume, pan)
    return Instrument(name, sample, env or Envelope())


def _noise_tail(n: int, decay: float, loop_seconds: float, seed: int):
    """Noise whose long decay is drawn by the volume envelope over a short looped stretch.

    The sample holds the attack (n samples) and then a loop of steady noise; the envelope points are
    in ticks of 50 per second (the tempo of 125 BPM, near every song's), close enough for a tail."""
    loop = int(loop_seconds * RATE)
    signal = synth.noise(n + loop, random.Random(seed))
    ticks = [(0, 64)] + [(t, max(0, int(64 * math.exp(-t / (50.0 * decay))))) for t in (4, 10, 20, 35, 60, 100)]
    ticks.append((ticks[-1][0] + 20, 0))
    return signal, loop, Envelope(ticks)


def kick(p: Dict) -> Instrument:
    length = p.get("length", 0.45)
    n = int(length * RATE)
    body = synth.sine_sweep(n, p.get("start_hz", 160.0), p.get("end_hz", 48.0), p.get("sweep", 0.035))
    body = synth.multiply(body, synth.exp_decay(n, p.get("decay", 0.16), 0.001))
    click = synth.biquad(synth.noise(int(0.006 * RATE), random.Random(11)), "band", 3500.0, 0.8)
    click = synth.multiply(click, synth.exp_decay(len(click), 0.0015))
    signal = synth.mix((body, 1.0), (click, p.get("click", 0.35)))
    return _drum("kick", synth.soft_clip(signal, p.get("drive", 1.6)), p.get("volume", 64), low=True)


def snare(p: Dict) -> Instrument:
    n = int(min(0.32, p.get("gate", 0.3) + 0.02) * RATE)
    rng = random.Random(21)
    tone = synth.mix((synth.sine_sweep(n, 260.0, p.get("tone_hz", 185.0), 0.01), 1.0),
                     (synth.sine_sweep(n, 420.0, 330.0, 0.01), 0.5))
    tone = synth.multiply(tone, synth.exp_decay(n, 0.045, 0.0005))
    rattle = synth.biquad(synth.noise(n, rng), "high", p.get("noise_hz", 1400.0), 0.6)
    gate = p.get("gate", 0.0)
    if gate:  # a room that rings full and is then cut off hard
        shut = int(gate * RATE)
        rattle = [v * (0.75 + 0.25 * math.exp(-i / (0.05 * RATE)))
                  * (1.0 if i < shut else max(0.0, 1 - (i - shut) / 120)) for i, v in enumerate(rattle)]
    else:
        rattle = synth.multiply(rattle, synth.exp_decay(n, p.get("decay", 0.1), 0.0005))
    signal = synth.mix((tone, p.get("tone", 0.7)), (rattle, 1.0))
    return _drum("snare", synth.soft_clip(signal, p.get("drive", 2.0)), p.get("volume", 60), 124)


def _struck(hz, modes, ring_decay, hit, drive):
    """A struck body: two modes gliding down onto their pitch, under a band-passed noise hit.
    modes: ((from, to, level, glide), ...) as multiples of hz; ring_decay: (time, floor);
    hit: (seed, band Hz, Q, decay, level)."""
    n = int(0.3 * RATE)
    ring = synth.mix(*[(synth.sine_sweep(n, hz * start, hz * end, glide), level)
                       for start, end, level, glide in modes])
    ring = synth.multiply(ring, synth.exp_decay(n, *ring_decay))
    seed, band, q, decay, level = hit
    noise = synth.biquad(synth.noise(n, random.Random(seed)), "band", band, q)
    noise = synth.multiply(noise, synth.exp_decay(n, decay))
    return synth.soft_clip(synth.mix((ring, 1.0), (noise, level)), drive)


def timbale(p: Dict) -> Instrument:
    """A struck metal shell: two ringing modes over a stick crack."""
    shell = _struck(p.get("shell_hz", 520.0), ((1.06, 1.0, 1.0, 0.01), (1.6, 1.52, 0.5, 0.01)), (0.07, 0.0005),
                    (33, 3200.0, 0.9, 0.012, 0.8), 1.5)
    return _drum("clap", shell, p.get("volume", 48), 150)


def clap(p: Dict) -> Instrument:
    if p.get("shell"):
        return timbale(p)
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
    name = "open hat" if open_hat else "closed hat"
    volume = p.get("open_volume" if open_hat else "volume", 34 if open_hat else 38)
    if open_hat:
        # The ring is steady noise; a short looped stretch and the envelope make the long tail.
        noise, loop, env = _noise_tail(int(0.06 * RATE), decay, 0.12, 41)
        n = len(noise)
        signal = synth.mix((noise, 0.7), (_metal(n, 7), 0.08))
        signal = synth.biquad(synth.biquad(signal, "high", 7000.0, 0.7), "high", 6000.0, 0.6)
        attack = [min(1.0, i / (0.0008 * RATE)) for i in range(n)]
        return _drum(name, synth.multiply(signal, attack), volume, 156, env=env, loop=loop)
    n = int((decay * 5 + 0.01) * RATE)
    rng = random.Random(42)
    signal = synth.mix((synth.noise(n, rng), 0.7), (_metal(n, 7), 0.08))
    signal = synth.biquad(synth.biquad(signal, "high", 7000.0, 0.7), "high", 6000.0, 0.6)
    signal = synth.multiply(signal, synth.exp_decay(n, decay, 0.0008))
    return _drum(name, signal, volume, 156)


def shaker(p: Dict) -> Instrument:
    n = int(0.14 * RATE)
    signal = synth.biquad(synth.noise(n, random.Random(51)), "band", 6500.0, 1.0)
    env = [min(1.0, i / (0.018 * RATE)) * math.exp(-max(0, i - 0.018 * RATE) / (0.035 * RATE)) for i in range(n)]
    return _drum("shaker", synth.multiply(signal, env), p.get("volume", 30), 96)


def crash(p: Dict) -> Instrument:
    noise, loop, env = _noise_tail(int(0.08 * RATE), 0.55, 0.15, 61)
    n = len(noise)
    signal = synth.mix((noise, 0.8), (_metal(n, 23), 0.12))
    signal = synth.biquad(signal, "high", 4200.0, 0.6)
    attack = [min(1.0, i / (0.002 * RATE)) for i in range(n)]
    return _drum("crash", synth.multiply(signal, attack), p.get("volume", 30), 100, env=env, loop=loop)


def tom(p: Dict) -> Instrument:
    if p.get("conga"):
        # A hand drum: a short skin tone a little above its rest pitch and the slap of the palm.
        skin = _struck(p.get("hz", 220.0), ((1.25, 1.0, 1.0, 0.012), (2.3, 2.2, 0.3, 0.01)), (0.09, 0.001),
                       (71, 2200.0, 1.0, 0.008, 0.5), 1.3)
        return _drum("tom", skin, p.get("volume", 52), 170)
    n = int(0.4 * RATE)
    body = synth.sine_sweep(n, 240.0, p.get("hz", 120.0), 0.05)
    body = synth.multiply(body, synth.exp_decay(n, 0.12, 0.001))
    return _drum("tom", synth.soft_clip(body, 1.4), p.get("volume", 52), 140, low=True)


def _period(hz: float) -> int:
    return max(8, int(round(RATE / hz)))


def _pitched(name, signal, period, loop_length, volume, pan, env, fadeout, vibrato=(0, 0, 0, 0), peak=0.9,
             half: bool = True):
    """A tuned sample; most are stored at half rate (loops must then hold an even number of samples)."""
    f0 = RATE / period
    rate = RATE
    if half:
        if not loop_length:
            signal = signal[:len(signal) // 2 * 2]
        elif loop_length % 2 or len(signal) % 2:
            raise ValueError(f"{name}: a loop of {loop_length} in {len(signal)} samples cannot be halved")
        signal, loop_length, rate = _halve(signal), loop_length // 2, HALF
    data = synth.to_int16(synth.normalize(signal, peak))
    loop_start = len(data) - loop_length if loop_length else 0
    sample = Sample(name, data, rate, f0, loop_start, loop_length, volume, pan)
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


# Harmonic recipes of the bass kinds that are not a saw: a round upright-like tone and a bare sub.
BASS_HARMONICS = {"round": [1.0, 0.45, 0.18, 0.08, 0.03], "sub": [1.0, 0.06, 0.02]}


def bass(p: Dict) -> Instrument:
    """Plucky filtered saw, one shot with a falling filter; sustains through a looped tail.

    Kinds: saw (default), reese, fm, slap (a bright pop that closes fast, with a thumb click),
    round and sub (few harmonics, for the deep basses)."""
    period = _period(65.41 * 2)  # base C-3, played an octave or two down
    cycles = 8
    harm = [a * (0.6 if h % 2 == 0 else 1.0) for h, a in enumerate(synth.saw_harmonics(40), start=1)]
    if p.get("square"):
        harm = synth.square_harmonics(40)
    kind = p.get("kind", "saw")
    harm = BASS_HARMONICS.get(kind, harm)
    if kind == "reese":  # two detuned saws beating against each other
        cycles = 64
        tone, loop = _unison(period, cycles, (-1, 1), synth.saw_harmonics(40), extra_cycles=2)
    elif kind == "fm":
        cycles = 8
        tone, loop = _fm_loop(period, cycles, 1, p.get("index", 2.2), cycles * 5), period * cycles
    else:
        # A quarter second before the loop lets the filter close (four of its time constants).
        tone, loop = _unison(period, cycles, (0,), harm, extra_cycles=4)
    cutoff, top = p.get("cutoff", 500.0), p.get("peak_cutoff", 2400.0)
    settle = len(tone) - 2 * loop
    closing = p.get("filter_decay", 0.025 if kind == "slap" else 0.06)
    signal = synth.biquad(tone, "low",
                          lambda i: cutoff + top * math.exp(-i / (closing * RATE)) if i < settle else cutoff,
                          p.get("q", 1.4))
    sub = synth.read_table(synth.harmonic_table(256, [1.0]), 1.0 / period, len(signal))
    signal = synth.soft_clip(synth.mix((signal, 1.0), (sub, p.get("sub", 0.5))), p.get("drive", 1.2))
    if kind == "slap":
        thumb = synth.biquad(synth.noise(int(0.01 * RATE), random.Random(81)), "band", 1800.0, 1.2)
        thumb = synth.multiply(thumb, synth.exp_decay(len(thumb), 0.002))
        signal = synth.mix((signal, 1.0), (thumb, 0.6))
    env = Envelope([(0, 64), (6, 56), (40, 44), (120, 36)], sustain=3)
    return _pitched("bass", signal, period, loop, p.get("volume", 48), 128, env, 2000)


def pad(p: Dict) -> Instrument:
    period = _period(261.63)
    harm = synth.square_harmonics(28) if p.get("wave") == "square" else synth.saw_harmonics(28)
    tone, loop = _unison(period, 160, (-2, -1, 0, 1, 2), harm, extra_cycles=1)
    signal = synth.biquad(tone, "low", p.get("cutoff", 1800.0), 0.8)
    attack = p.get("attack", 14)
    env = Envelope([(0, 0), (attack, 58), (attack + 30, 48), (attack + 200, 44)], sustain=3)
    return _pitched("pad", signal, period, loop, p.get("volume", 30), p.get("pan", 128), env, 700, peak=0.8)


# Partials (multiple, level, decay in seconds) of the comping tones.
KEY_TONES = {
    "epiano": ((1, 1.0, 1.2), (2, 0.45, 0.5), (3, 0.15, 0.25), (4, 0.12, 0.12), (7, 0.06, 0.04)),
    # a plucked string through a narrow pulse: many bright partials, all short
    "clav": tuple((h, (1.0 if h % 4 else 0.2) / h ** 0.7, 0.35 / (1 + h * 0.08)) for h in range(1, 16)),
    "piano": ((1, 1.0, 0.9), (2, 0.6, 0.55), (3, 0.35, 0.35), (4, 0.22, 0.25), (5, 0.12, 0.15), (6, 0.08, 0.1),
              (8, 0.05, 0.06)),
    # an organ-like chord stab, steady while it sounds; the envelope makes it short
    "stab": ((1, 1.0, 9.0), (2, 0.7, 9.0), (3, 0.5, 9.0), (4, 0.35, 9.0), (6, 0.2, 9.0), (8, 0.15, 9.0)),
}
# The comping envelope per tone, in ticks: the decay after the attack is drawn here, over a loop.
KEY_ENVELOPES = {
    "epiano": [(0, 64), (22, 64), (50, 44), (80, 30), (110, 20), (150, 10), (200, 0)],
    "clav": [(0, 64), (22, 52), (40, 26), (60, 10), (80, 0)],
    "piano": [(0, 64), (22, 54), (50, 34), (80, 20), (120, 9), (170, 0)],
    "stab": [(0, 64), (6, 60), (12, 30), (18, 8), (24, 0)],
}


def keys(p: Dict) -> Instrument:
    """Comping tone from partials with their own decays (electric piano, clavinet, piano or a stab).

    The sample holds the first 0.45 s; after that the partials stand still in a loop of whole
    cycles (and of whole tremolo cycles) and the envelope carries on the decay."""
    period = _period(261.63)
    tone = p.get("tone", "epiano")
    if tone not in KEY_TONES:
        raise ValueError(f"unknown keys tone '{tone}'")
    tremolo = p.get("tremolo", 0.0)
    cycles = 2 * round(RATE / period / 9.0) if tremolo else 2  # a tremolo of about 4.5 Hz
    loop = period * cycles
    start = period * (2 * round(0.45 * RATE / period / 2))
    n = start + loop
    out = [0.0] * n
    for mult, amp, decay in KEY_TONES[tone]:
        step = synth.TAU * mult / period
        for i in range(n):
            out[i] += amp * math.sin(step * i) * math.exp(-min(i, start) / (decay * RATE))
    if tone == "piano":  # the hammer
        hammer = synth.biquad(synth.noise(int(0.012 * RATE), random.Random(91)), "band", 2500.0, 0.8)
        out = synth.mix((out, 1.0), (synth.multiply(hammer, synth.exp_decay(len(hammer), 0.003)), 0.25))
    if tremolo:
        out = [v * (1.0 - tremolo * (0.5 + 0.5 * math.sin(synth.TAU * i / loop))) for i, v in enumerate(out)]
    out = synth.soft_clip(out, p.get("drive", 1.3))
    env = Envelope(KEY_ENVELOPES[tone])
    return _pitched("keys", out, period, loop, p.get("volume", 40), p.get("pan", 100), env, 900)


def _fm_loop(period: int, cycles: int, ratio: int, index: float, total_cycles: int) -> list:
    """Two-operator FM; whole-number ratios keep every cycle equal, so the loop is seamless."""
    n = period * total_cycles
    w = synth.TAU / period
    return [math.sin(w * i + index * math.sin(w * ratio * i)) for i in range(n)]


ORGAN_DRAWBARS = [1.0, 0.8, 0.6, 0.0, 0.45, 0.0, 0.0, 0.3]
VOX_FORMANTS = ((550.0, 1.0), (1770.0, 0.7), (2500.0, 0.3))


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
        elif shape == "vox":
            harm = synth.saw_harmonics(16)
        tone, loop = _unison(period, 96, (-1, 0, 1) if p.get("unison", True) else (0,), harm, extra_cycles=1)
        signal = synth.biquad(tone, "low", p.get("cutoff", 3500.0), 0.9)
        if shape == "vox":  # a synth that sings: the saw through the formants of an "eh"
            signal = synth.mix(*[(synth.biquad(tone, "band", f, 5.0), g) for f, g in VOX_FORMANTS], (signal, 0.25))
    env = Envelope([(0, 0), (attack, 64), (attack + 14, 52), (120, 46)], sustain=3)
    return _pitched("lead", signal, period, loop, p.get("volume", 40), p.get("pan", 128), env, 1200,
                    vibrato=(0, 40, p.get("vibrato_depth", 4), 10))


def pluck(p: Dict) -> Instrument:
    """The arpeggio and stab voice: a filtered square or saw pluck, a marimba bar or a chopped vowel."""
    period = _period(523.25)
    n = int(0.7 * RATE)
    kind = p.get("kind", "synth")
    harm = synth.square_harmonics(12) if p.get("square", True) else synth.saw_harmonics(12)
    if kind == "marimba":  # a struck bar: the fundamental and its fourth and tenth partials
        harm = [1.0, 0, 0, 0.25] + [0] * 5 + [0.08]
    tone = synth.read_table(synth.harmonic_table(2048, harm), 1.0 / period, n)
    if kind == "chop":  # a vowel cut short, as if sliced from a sung line
        tone = synth.read_table(synth.harmonic_table(2048, synth.saw_harmonics(16)), 1.0 / period, n)
        signal = synth.mix(*[(synth.biquad(tone, "band", f, 5.0), g) for f, g in p.get("formants", VOX_FORMANTS)])
        gate = int(p.get("gate", 0.09) * RATE)
        signal = [v * (min(1.0, i / 60) if i < gate else max(0.0, 1 - (i - gate) / 200)) for i, v in enumerate(signal)]
        signal = signal[:gate + 400]
    elif kind == "marimba":
        signal = synth.multiply(tone, synth.exp_decay(n, p.get("decay", 0.16), 0.0005))
    else:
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


# Partials (multiple, level, decay in seconds): a bell, a steel pan, vibraphone bars and a glass.
BELL_TONES = {"bell": ((1.0, 1.0, 0.6), (2.0, 0.3, 0.3), (2.76, 0.35, 0.25), (5.4, 0.12, 0.08)),
              "steel": ((1.0, 1.0, 0.45), (2.0, 0.5, 0.3), (3.01, 0.2, 0.15), (4.02, 0.08, 0.08)),
              "vibes": ((1.0, 1.0, 0.8), (4.0, 0.3, 0.2), (10.0, 0.05, 0.05)),
              "glass": ((1.0, 1.0, 0.5), (3.0, 0.4, 0.25), (5.04, 0.2, 0.1))}


def bell(p: Dict) -> Instrument:
    period = _period(523.25)
    n = int(1.2 * RATE)
    out = [0.0] * n
    for mult, amp, decay in BELL_TONES[p.get("tone", "bell")]:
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
