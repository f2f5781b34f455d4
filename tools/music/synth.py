"""Small deterministic DSP kit for synthesising instrument samples and sound effects.

Signals are plain lists of floats in -1..1 at RATE samples per second."""
import math
import random
from typing import Callable, List, Sequence

RATE = 44100
TAU = 2.0 * math.pi


def silence(seconds: float) -> List[float]:
    return [0.0] * int(seconds * RATE)


def noise(count: int, rng: random.Random) -> List[float]:
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def exp_decay(count: int, seconds: float, attack: float = 0.0) -> List[float]:
    """Envelope: linear attack over `attack` seconds, then e-fold decay every `seconds`."""
    a = int(attack * RATE)
    out = []
    for i in range(count):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) / (seconds * RATE)))
    return out


def multiply(a: Sequence[float], b: Sequence[float]) -> List[float]:
    return [x * y for x, y in zip(a, b)]


def mix(*parts) -> List[float]:
    """mix((signal, gain), ...) summing signals of any length."""
    length = max(len(signal) for signal, _ in parts)
    out = [0.0] * length
    for signal, gain in parts:
        for i, value in enumerate(signal):
            out[i] += value * gain
    return out


def gain(signal: Sequence[float], g: float) -> List[float]:
    return [x * g for x in signal]


def normalize(signal: Sequence[float], peak: float = 0.95) -> List[float]:
    top = max((abs(x) for x in signal), default=0.0)
    if top <= 0.0:
        return list(signal)
    return [x * peak / top for x in signal]


def soft_clip(signal: Sequence[float], drive: float = 1.0) -> List[float]:
    norm = math.tanh(drive)
    return [math.tanh(x * drive) / norm for x in signal]


def fade_out(signal: List[float], seconds: float) -> List[float]:
    n = min(len(signal), int(seconds * RATE))
    out = list(signal)
    for i in range(n):
        out[len(out) - n + i] *= 1.0 - (i + 1) / n
    return out


def one_pole_lowpass(signal: Sequence[float], cutoff: float) -> List[float]:
    k = 1.0 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for x in signal:
        y += k * (x - y)
        out.append(y)
    return out


def one_pole_highpass(signal: Sequence[float], cutoff: float) -> List[float]:
    low = one_pole_lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def biquad(signal: Sequence[float], kind: str, freq, q: float = 0.707) -> List[float]:
    """RBJ biquad; `freq` may be a number or a function of the sample index (swept filter)."""
    sweep: Callable[[int], float] = freq if callable(freq) else (lambda _i: freq)
    x1 = x2 = y1 = y2 = 0.0
    out = []
    cached_f = None
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(signal):
        f = sweep(i)
        if i % 16 == 0 or cached_f is None:
            f = min(max(f, 20.0), RATE * 0.45)
            if f != cached_f:
                cached_f = f
                w = TAU * f / RATE
                alpha = math.sin(w) / (2.0 * q)
                cw = math.cos(w)
                a0 = 1.0 + alpha
                if kind == "low":
                    b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
                elif kind == "high":
                    b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
                else:  # band, constant peak gain
                    b0, b1, b2 = alpha, 0.0, -alpha
                a1, a2 = -2 * cw, 1 - alpha
                b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def harmonic_table(size: int, amplitudes: Sequence[float]) -> List[float]:
    """One cycle of `size` points with the given harmonic amplitudes (index 0 = fundamental)."""
    out = [0.0] * size
    for h, amp in enumerate(amplitudes, start=1):
        if amp == 0.0:
            continue
        step = TAU * h / size
        for i in range(size):
            out[i] += amp * math.sin(step * i)
    return out


def saw_harmonics(count: int) -> List[float]:
    return [1.0 / h for h in range(1, count + 1)]


def square_harmonics(count: int) -> List[float]:
    return [(1.0 / h if h % 2 else 0.0) for h in range(1, count + 1)]


def read_table(table: Sequence[float], cycles_per_sample: float, count: int, phase: float = 0.0) -> List[float]:
    size = len(table)
    out = []
    pos = phase * size
    inc = cycles_per_sample * size
    for _ in range(count):
        i = int(pos)
        frac = pos - i
        a = table[i % size]
        b = table[(i + 1) % size]
        out.append(a + (b - a) * frac)
        pos += inc
        if pos >= size:
            pos -= size
    return out


def sine_sweep(count: int, start_hz: float, end_hz: float, seconds: float) -> List[float]:
    """Sine whose frequency falls exponentially from start to end with time constant `seconds`."""
    phase, out = 0.0, []
    for i in range(count):
        f = end_hz + (start_hz - end_hz) * math.exp(-i / (seconds * RATE))
        phase += TAU * f / RATE
        out.append(math.sin(phase))
    return out


def to_int16(signal: Sequence[float], peak: float = 1.0) -> List[int]:
    return [max(-32767, min(32767, int(round(x * 32767 * peak)))) for x in signal]
