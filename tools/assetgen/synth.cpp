/*
 * Turns a name into mono float samples by one of two paths. Effects are sums of pitch sweeps and
 * noise bursts, which add themselves to one growing vector and so can overlap freely. Music starts
 * as a small Song record and is rendered as eight bars into a circular buffer, where bass,
 * arpeggio, lead and drums are added note by note. The loop then gets echo, low-pass, DC removal
 * and saturation in that order, each applied so that the last sample still leads into the first.
 * The noise seeds are fixed, so a name gives the same sound on each run.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr double kTau = 2 * M_PI;
constexpr double kSampleRate = Synth::kRate;

// Xorshift generator. The seed must not be zero: shifts and xors of zero stay zero, and Next would
// return -1 for ever.
struct Noise {
    uint32_t m_state;
    double Next() { // -1 .. 1
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return (m_state / 4294967295.0) * 2 - 1;
    }
};

// Equal temperament around note 69 = 440 Hz; twelve notes up doubles the frequency, so 81 gives
// 880 and 57 gives 220.
double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A pulse wave with its mean removed, so narrow pulses add no DC offset.
double Square(double phase, double duty = 0.5) {
    // Phase is counted in cycles, not radians, in all the oscillators here; the whole part is
    // dropped.
    double p = phase - std::floor(phase);
    // With duty 0.25 the raw mean is -0.5, so the levels become 1.5 and -0.5, and 0.25 * 1.5 -
    // 0.75 * 0.5 = 0. Narrow pulses therefore peak above 1, which the callers' gains have to allow
    // for.
    return (p < duty ? 1.0 : -1.0) - (2 * duty - 1);
}
double Triangle(double phase) {
    double p = phase - std::floor(phase);
    return 4 * std::fabs(p - 0.5) - 1;
}
double Saw(double phase) {
    double p = phase - std::floor(phase);
    return 2 * p - 1;
}

// Attack / exponential decay envelope; zero before t = 0.
double Env(double t, double attack, double decay) {
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    // Falls to about 37% after each further decay seconds but does not reach zero, which is why
    // the voices multiply in a closing fade of their own.
    return std::exp(-(t - attack) / decay);
}

// A pitch sweep from f0 to f1 over the duration with the given wave and envelope.
void Sweep(std::vector<float>& out, double start, double dur, double f0, double f1,
           const std::function<double(double)>& wave, double attack, double decay, double gain) {
    // The vector only grows here, and new samples start at zero, so layers written earlier are
    // kept whatever order the calls come in.
    size_t s0 = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(dur * kSampleRate);
    if (out.size() < s0 + n)
        out.resize(s0 + n, 0.0f);
    // The phase is summed step by step because the frequency changes; f * t would jump ahead as f
    // moves.
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = i / kSampleRate;
        double k = t / dur;
        // Geometric, so equal times cover equal musical intervals: 220 to 880 Hz passes 440
        // halfway. Both frequencies must be above zero.
        double f = f0 * std::pow(f1 / f0, k);
        phase += f / kSampleRate;
        double fade = std::fmin(1.0, (dur - t) / 0.01); // no click at the end
        out[s0 + i] += static_cast<float>(wave(phase) * Env(t, attack, decay) * gain * fade);
    }
}

// Adds filtered noise with a fixed 2 ms attack. At smooth = 1 the noise passes unfiltered; the
// value has to stay above 0 for any sound to come through.
void NoiseBurst(std::vector<float>& out, double start, double dur, double decay, double gain,
                double smooth, uint32_t seed) {
    size_t s0 = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(dur * kSampleRate);
    if (out.size() < s0 + n)
        out.resize(s0 + n, 0.0f);
    Noise noise{seed};
    double lp = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = i / kSampleRate;
        lp += (noise.Next() - lp) * smooth; // one-pole low-pass: smaller is darker
        double fade = std::fmin(1.0, (dur - t) / 0.01);
        out[s0 + i] += static_cast<float>(lp * Env(t, 0.002, decay) * gain * fade);
    }
}

// The duty is captured by value, so the returned wave stays valid after this call. The 0.6 offsets
// the taller peaks of narrow pulses: duty 0.125 peaks at 1.75 * 0.6 = 1.05.
auto SquareWave(double duty) {
    return [duty](double p) { return Square(p, duty) * 0.6; };
}
double SineWave(double p) {
    return std::sin(kTau * p);
}

// ----- music -----

struct Song {
    double m_fBpm;
    int m_iRoot;          // MIDI note of the key
    const int* m_pScale;  // semitone steps of the scale, 7 entries
    int m_progression[8]; // scale degree (0-based) of the chord of each bar
    uint32_t m_uSeed;
    double m_fLeadDuty;
    bool m_bEcho;
    double m_fSwing;
};

// Semitones above the key note. Dorian differs from minor in its sixth step alone, 9 instead of 8.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};

// Maps a scale degree, which may be negative or above 6, to a MIDI note. C++ division rounds
// towards zero, so negatives need their own formula to keep d within 0..6: degree -1 gives octave
// -1 and d = 6, degree -14 gives octave -2 and d = 0.
int ScaleNote(const Song& s, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int d = degree - octave * 7;
    return s.m_iRoot + octave * 12 + s.m_pScale[d];
}

// A buffer exactly one loop long. A voice is called once per sample in rising time from 0, so it
// may carry state such as a filter from one call to the next. The length must not be zero and
// start times must not be negative.
class LoopMixer {
public:
    explicit LoopMixer(size_t length) : m_buffer(length, 0.0) {}
    // Adds a voice starting at time t; samples past the end wrap to the start.
    template <typename F> void Add(double t, double dur, F voice) {
        size_t s0 = static_cast<size_t>(std::llround(t * kSampleRate));
        size_t n = static_cast<size_t>(dur * kSampleRate);
        for (size_t i = 0; i < n; ++i)
            m_buffer[(s0 + i) % m_buffer.size()] += voice(i / kSampleRate);
    }
    std::vector<double> m_buffer;
};

// Adds one pitched note: held for len seconds, then released over a tail that runs past it. The
// duty is used by the lead alone; bass and arpeggio have fixed widths.
void Note(LoopMixer& mix, double t, double len, double hz, double gain, int kind, double duty) {
    double tail = kind == 2 ? 0.35 : 0.12;
    mix.Add(t, len + tail, [=](double u) {
        double env = Env(u, 0.004, kind == 1 ? 0.18 : 0.6);
        // The release shrinks the note to e^-4, about 2%, by the end of the tail; the 4 ms ramp
        // below takes it to zero.
        if (u > len)
            env *= std::exp(-(u - len) / (tail / 4));
        double end = std::fmin(1.0, (len + tail - u) / 0.004);
        // The lead's vibrato eases in over 0.15 s, so short notes stay nearly straight.
        double vib = kind == 2 ? 0.004 * std::sin(kTau * 5.5 * u) * std::fmin(1.0, u / 0.15) : 0;
        double ph = hz * u * (1 + vib);
        double v = 0;
        if (kind == 0) // bass: triangle with a little square bite
            v = 0.75 * Triangle(ph) + 0.25 * Square(ph, 0.5);
        else if (kind == 1) // arpeggio: narrow pulse
            v = Square(ph, 0.25) * 0.5;
        else // lead
            v = Square(ph, duty) * 0.55 + 0.2 * SineWave(ph * 2);
        return v * env * end * gain;
    });
}

void Kick(LoopMixer& mix, double t) {
    mix.Add(t, 0.3, [](double u) {
        double f = 45 + 110 * std::exp(-u / 0.03);
        // The phase is the integral of a pitch that drops from 155 Hz towards 45 Hz with a 30 ms
        // time constant, which gives the drum its thump.
        double ph = 45 * u + 110 * 0.03 * (1 - std::exp(-u / 0.03));
        (void)f;
        return SineWave(ph) * Env(u, 0.002, 0.11) * 0.9 * std::fmin(1.0, (0.3 - u) / 0.01);
    });
}

void Snare(LoopMixer& mix, double t, uint32_t seed) {
    Noise noise{seed};
    double lp = 0;
    // The lambda is mutable and owns its noise and filter state, so both advance from sample to
    // sample and each hit starts afresh.
    mix.Add(t, 0.22, [noise, lp](double u) mutable {
        lp += (noise.Next() - lp) * 0.6;
        double tone = SineWave(185 * u) * Env(u, 0.002, 0.05);
        return (lp * Env(u, 0.002, 0.07) * 0.5 + tone * 0.35) * std::fmin(1.0, (0.22 - u) / 0.01);
    });
}

void Hat(LoopMixer& mix, double t, uint32_t seed, double gain) {
    Noise noise{seed};
    double prev = 0;
    mix.Add(t, 0.06, [noise, prev, gain](double u) mutable {
        double n = noise.Next();
        double hp = n - prev; // crude high-pass: a difference of white noise
        prev = n;
        return hp * Env(u, 0.001, 0.015) * gain * std::fmin(1.0, (0.06 - u) / 0.005);
    });
}

// Renders eight bars of four beats. At 112 BPM that is 756000 samples.
void RenderSong(const Song& s, std::vector<float>& out) {
    const int bars = 8;
    const double beat = 60.0 / s.m_fBpm;
    const double barLen = beat * 4;
    const size_t length = static_cast<size_t>(std::llround(bars * barLen * kSampleRate));
    LoopMixer mix(length);
    Noise rng{s.m_uSeed};
    // Gives 0..n-1. Next can return exactly 1, which scales to n, and the modulo turns that into
    // 0. The melody depends on the order of these draws, so one more or one fewer changes the
    // notes that follow.
    auto pick = [&](int n) { return static_cast<int>((rng.Next() * 0.5 + 0.5) * n) % n; };
    int leadDegree = 7;
    for (int bar = 0; bar < bars; ++bar) {
        double t0 = bar * barLen;
        int chord = s.m_progression[bar];
        // Bass: root and fifth in eighths.
        for (int e = 0; e < 8; ++e) {
            // The fourth and eighth notes step up four degrees to the fifth; -14 puts the line two
            // octaves down. Chord 0 with root 60 gives 36, and its fifth 43.
            int deg = chord + ((e % 4 == 3) ? 4 : 0) - 14;
            // Delays the off-beat eighths by a fraction of an eighth; the hats use the same delay,
            // so the two stay together.
            double swing = (e % 2 == 1) ? s.m_fSwing * beat * 0.5 : 0;
            Note(mix, t0 + e * beat / 2 + swing, beat / 2 * 0.8, MidiHz(ScaleNote(s, deg)), 0.32, 0,
                 0.5);
        }
        // Arpeggio of the chord in sixteenths.
        const int arp[4] = {0, 2, 4, 7};
        for (int q = 0; q < 16; ++q) {
            // Adding q / 4 starts each beat one step further into the pattern: 0 2 4 7, then 2 4 7
            // 0, then 4 7 0 2, then 7 0 2 4.
            int deg = chord + arp[(q + (q / 4)) % 4];
            Note(mix, t0 + q * beat / 4, beat / 4 * 0.7, MidiHz(ScaleNote(s, deg)), 0.11, 1, 0.25);
        }
        // Lead: a walk over the scale that lands on chord tones on the strong beats.
        double t = 0;
        while (t < 4 - 1e-9) {
            double len = (pick(4) == 0) ? 1.0 : 0.5;
            // Notes stop at the bar line, so the next bar opens on its own chord.
            if (t + len > 4)
                len = 4 - t;
            bool strong = std::fmod(t, 1.0) < 1e-9;
            if (strong) {
                const int tones[3] = {0, 2, 4};
                // Root, third or fifth, one octave above the chord.
                int target = chord + 7 + tones[pick(3)];
                leadDegree = target;
            } else {
                leadDegree += pick(3) - 1;
                // Between strong beats the line moves by at most one degree and is held within
                // this range round the chord.
                leadDegree = std::max(chord + 4, std::min(chord + 12, leadDegree));
            }
            // Strong beats do not rest, and pick is not called for them. A rest still moves the
            // walk on.
            bool rest = !strong && pick(6) == 0;
            if (!rest)
                Note(mix, t0 + t * beat, len * beat * 0.85, MidiHz(ScaleNote(s, leadDegree) + 12),
                     0.2, 2, s.m_fLeadDuty);
            t += len;
        }
        // Drums
        for (int b = 0; b < 4; ++b) {
            double tb = t0 + b * beat;
            // Kick on beats one and three, plus a pickup on beat four of every second bar.
            if (b == 0 || b == 2 || (bar % 2 == 1 && b == 3))
                Kick(mix, tb);
            if (b == 1 || b == 3)
                Snare(mix, tb, static_cast<uint32_t>(bar * 16 + b + 7));
            for (int h = 0; h < 2; ++h)
                Hat(mix, tb + h * beat / 2 + (h ? s.m_fSwing * beat * 0.5 : 0),
                    static_cast<uint32_t>(bar * 64 + b * 8 + h + 99), h ? 0.12 : 0.18);
        }
    }
    // The echo reads the dry mix and writes to this copy, so its repeats do not feed back.
    std::vector<double> wet = mix.m_buffer;
    if (s.m_bEcho) { // circular echo keeps the loop seamless
        // Three quarters of a beat. Adding length in the index below keeps the unsigned
        // subtraction from wrapping round.
        size_t d = static_cast<size_t>(beat * 0.75 * kSampleRate);
        for (size_t i = 0; i < length; ++i)
            wet[i] += 0.32 * mix.m_buffer[(i + length - d) % length] +
                      0.12 * mix.m_buffer[(i + 2 * length - 2 * d) % length];
    }
    // Tame the aliasing of the naive pulse waves: a one-pole low-pass run twice, each time
    // round the loop once to settle first, so its state at the start equals that at the end.
    for (int stage = 0; stage < 2; ++stage) {
        const double a = 1 - std::exp(-kTau * 7000.0 / kSampleRate);
        std::vector<double> in = wet;
        double y = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < length; ++i) {
                y += a * (in[i] - y);
                if (pass == 1)
                    wet[i] = y;
            }
    }
    // Remove what DC is left, then a gentle saturation: the mix gets denser without
    // clipping, and the curve is applied sample by sample, so the loop stays seamless.
    double mean = 0, peak = 0;
    for (double v : wet)
        mean += v;
    mean /= static_cast<double>(length);
    for (double& v : wet) {
        v -= mean;
        peak = std::max(peak, std::fabs(v));
    }
    // The loudest sample lands on 1 or -1, while one at half the peak rises to about 0.82.
    const double drive = 2.2;
    out.assign(length, 0.0f);
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<float>(std::tanh(drive * wet[i] / peak) / std::tanh(drive));
}

} // namespace

bool Synth::Effect(const std::string& name, std::vector<float>& out) {
    // The sweeps add to what is there, so the vector has to start empty; it also stays empty for
    // an unknown name.
    out.clear();
    if (name == "jump_small") {
        Sweep(out, 0, 0.16, 330, 760, SquareWave(0.25), 0.004, 0.08, 0.5);
        Sweep(out, 0, 0.16, 660, 1520, SineWave, 0.004, 0.06, 0.2);
    } else if (name == "jump_big") {
        Sweep(out, 0, 0.3, 220, 880, SquareWave(0.5), 0.004, 0.14, 0.45);
        Sweep(out, 0.02, 0.28, 440, 1760, SineWave, 0.004, 0.1, 0.25);
    } else if (name == "landed") {
        Sweep(out, 0, 0.12, 140, 55, SineWave, 0.002, 0.05, 0.9);
        NoiseBurst(out, 0, 0.08, 0.025, 0.35, 0.15, 11);
    } else if (name == "collided") {
        NoiseBurst(out, 0, 0.45, 0.12, 0.8, 0.35, 23);
        Sweep(out, 0, 0.45, 260, 45, SquareWave(0.5), 0.002, 0.15, 0.45);
        Sweep(out, 0, 0.2, 90, 40, SineWave, 0.002, 0.08, 0.8);
    } else if (name == "star_pickup") {
        Sweep(out, 0, 0.12, 1318.5, 1318.5, SineWave, 0.002, 0.06, 0.5);
        Sweep(out, 0, 0.12, 2637, 2637, SquareWave(0.125), 0.002, 0.03, 0.12);
        Sweep(out, 0.07, 0.28, 1975.5, 1975.5, SineWave, 0.002, 0.1, 0.55);
        Sweep(out, 0.07, 0.28, 3951, 3951, SineWave, 0.002, 0.06, 0.15);
    } else if (name == "bounce") {
        // A boing: a rising tone with a fast wobble.
        const double dur = 0.42;
        out.assign(static_cast<size_t>(dur * kSampleRate), 0.0f);
        double phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = i / kSampleRate;
            // Climbs from 180 to 700 Hz with a swing of 60 Hz, 18 times a second; Sweep cannot
            // draw that curve, so the samples are written directly.
            double f = 180 + 520 * (t / dur) + 60 * std::sin(kTau * 18 * t);
            phase += f / kSampleRate;
            double fade = std::fmin(1.0, (dur - t) / 0.01);
            out[i] = static_cast<float>((0.7 * SineWave(phase) + 0.2 * Triangle(phase * 2)) *
                                        Env(t, 0.003, 0.16) * fade);
        }
    } else if (name == "forcefield_enter") {
        const double dur = 0.6;
        out.assign(static_cast<size_t>(dur * kSampleRate), 0.0f);
        for (size_t i = 0; i < out.size(); ++i) {
            double t = i / kSampleRate;
            double trem = 0.6 + 0.4 * std::sin(kTau * 22 * t);
            double v = 0;
            // Three notes of a major chord. The phase term t * (1 + 0.25 * t) makes the pitch rise
            // by 30% over the 0.6 s.
            for (double f : {523.25, 659.25, 783.99})
                v += SineWave(f * t * (1 + 0.25 * t)) + 0.3 * Saw(f * 2 * t * (1 + 0.25 * t));
            double fade = std::fmin(1.0, (dur - t) / 0.02);
            out[i] = static_cast<float>(v * 0.18 * trem * Env(t, 0.05, 0.25) * fade);
        }
    } else if (name == "speed_up") {
        Sweep(
            out, 0, 0.4, 200, 1200, [](double p) { return Saw(p) * 0.5; }, 0.01, 0.3, 0.5);
        Sweep(out, 0.05, 0.35, 400, 2400, SquareWave(0.25), 0.01, 0.2, 0.18);
        NoiseBurst(out, 0, 0.4, 0.2, 0.2, 0.5, 37);
    } else if (name == "level_complete") {
        const double notes[] = {523.25, 659.25, 783.99, 1046.5};
        // Notes start 0.12 s apart but last 0.16 s, so they overlap slightly; the last is held.
        for (int i = 0; i < 4; ++i) {
            double len = i == 3 ? 0.7 : 0.16;
            Sweep(out, i * 0.12, len, notes[i], notes[i], SquareWave(0.5), 0.004,
                  i == 3 ? 0.35 : 0.12, 0.3);
            Sweep(out, i * 0.12, len, notes[i] * 2, notes[i] * 2, SineWave, 0.004,
                  i == 3 ? 0.3 : 0.1, 0.2);
        }
        // Two more tones enter with the last note, at 3 * 0.12 = 0.36 s, and turn it into a chord.
        Sweep(out, 0.36, 0.7, 392, 392, SineWave, 0.01, 0.35, 0.25);
        Sweep(out, 0.36, 0.7, 659.25, 659.25, SineWave, 0.01, 0.35, 0.2);
    } else if (name == "btn_tap") {
        Sweep(out, 0, 0.06, 1400, 900, SquareWave(0.5), 0.001, 0.015, 0.5);
        Sweep(out, 0, 0.06, 2800, 1800, SineWave, 0.001, 0.01, 0.2);
    } else if (name == "disabled") {
        Sweep(out, 0, 0.1, 180, 160, SquareWave(0.5), 0.003, 0.06, 0.5);
        Sweep(out, 0.12, 0.14, 140, 120, SquareWave(0.5), 0.003, 0.07, 0.5);
    } else {
        return false;
    }
    return true;
}

// Unlike Effect, leaves out untouched when the name is unknown.
bool Synth::Music(const std::string& name, std::vector<float>& out) {
    if (name == "music_menu") {
        RenderSong({112, 60, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, 1234, 0.5, false, 0.0}, out);
    } else if (name == "music_w1") {
        RenderSong({128, 55, kMajor, {0, 3, 4, 3, 0, 5, 3, 4}, 777, 0.25, false, 0.15}, out);
    } else if (name == "music_w2") {
        RenderSong({120, 62, kDorian, {0, 6, 5, 6, 0, 3, 6, 4}, 4242, 0.35, true, 0.0}, out);
    } else if (name == "music_w3") {
        RenderSong({136, 57, kMinor, {0, 5, 2, 6, 0, 5, 3, 4}, 9001, 0.2, true, 0.0}, out);
    } else {
        return false;
    }
    return true;
}
