// tenfold_synth: renders a small text score into a mono 16-bit WAV file.
//
// The game's sound effects and music are generated from score files in
// tools/sound/ so that every byte of audio in the repository can be rebuilt
// from text. The output is fully deterministic (no clocks, a fixed-seed noise
// generator), so regenerating gives identical files.
//
// Score format (one statement per line, a word starting with '#' starts a comment):
//   tempo <bpm>                         beats per minute (default 60: a beat is a second)
//   length <seconds>                    optional fixed output length (else: last note + tail)
//   voice <name> <instrument> <gain> [key=value ...]
//       instruments: sine bell pluck pad flute cello noise click
//       options: attack=s release=s decay=s (exponential time constant, 0 = sustain)
//                vib=depth (fraction of pitch) arp=beats (split chords into arpeggios)
//                q=resonance (noise) octave=n (transpose)
//   <name>: <token> <token> ...          notes appended to that voice, in order
//       token:  C4:1   note C4 for one beat        R:2      rest for two beats
//               C4+E4+G4:2  chord                 F5>C6:0.5  glide from F5 to C6
//               a leading '|' or a token '|' is ignored (bar lines for readability)
//
// Usage: tenfold_synth <score.txt> <out.wav> [sampleRate]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Note {
    std::vector<double> freqs;  // chord tones (start pitch)
    double glideTo = 0;         // end pitch for a single-note glide, 0 = none
    double start = 0;           // seconds
    double length = 0;          // seconds
};

struct Voice {
    std::string instrument;
    double gain = 0.5;
    double attack = -1, release = -1, decay = -1, vib = -1, q = 4;
    double arp = 0;
    int octave = 0;
    double cursorBeats = 0;
    std::vector<Note> notes;
};

struct Score {
    double tempo = 60;
    double fixedLength = 0;
    std::map<std::string, Voice> voices;
    std::vector<std::string> order;
};

// Deterministic noise: a 32-bit xorshift with a fixed seed per voice.
struct Noise {
    uint32_t s;
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s / 4294967295.0) * 2.0 - 1.0;
    }
};

[[noreturn]] void Fail(int line, const std::string& msg) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + msg);
}

double NoteFrequency(const std::string& name, int octaveShift, int line) {
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !base.count(name[0])) Fail(line, "bad note '" + name + "'");
    int semitone = base.at(name[0]);
    size_t i = 1;
    if (i < name.size() && name[i] == '#') { ++semitone; ++i; }
    else if (i < name.size() && name[i] == 'b') { --semitone; ++i; }
    if (i >= name.size()) Fail(line, "note without octave '" + name + "'");
    int octave = std::stoi(name.substr(i)) + octaveShift;
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) { out.push_back(cur); cur.clear(); }
        else cur += c;
    }
    out.push_back(cur);
    return out;
}

void AddToken(Score& score, Voice& v, const std::string& tok, int line) {
    if (tok.empty() || tok == "|") return;
    auto colon = tok.rfind(':');
    if (colon == std::string::npos) Fail(line, "token without duration '" + tok + "'");
    double beats = std::stod(tok.substr(colon + 1));
    std::string pitch = tok.substr(0, colon);
    double secPerBeat = 60.0 / score.tempo;
    if (pitch != "R") {
        Note n;
        auto glide = pitch.find('>');
        if (glide != std::string::npos) {
            n.freqs.push_back(NoteFrequency(pitch.substr(0, glide), v.octave, line));
            n.glideTo = NoteFrequency(pitch.substr(glide + 1), v.octave, line);
        } else {
            for (const auto& p : Split(pitch, '+')) n.freqs.push_back(NoteFrequency(p, v.octave, line));
        }
        if (v.arp > 0 && n.freqs.size() > 1) {
            // Up and back down through the chord tones (1 2 3 2 1 2 3 2 ...).
            std::vector<size_t> pattern;
            for (size_t k = 0; k < n.freqs.size(); ++k) pattern.push_back(k);
            for (size_t k = n.freqs.size() - 2; k >= 1 && k < n.freqs.size(); --k) pattern.push_back(k);
            int steps = std::max(1, static_cast<int>(std::lround(beats / v.arp)));
            for (int k = 0; k < steps; ++k) {
                Note a;
                a.freqs = {n.freqs[pattern[k % pattern.size()]]};
                a.start = (v.cursorBeats + k * v.arp) * secPerBeat;
                a.length = v.arp * secPerBeat;
                v.notes.push_back(a);
            }
        } else {
            n.start = v.cursorBeats * secPerBeat;
            n.length = beats * secPerBeat;
            v.notes.push_back(n);
        }
    }
    v.cursorBeats += beats;
}

Score Parse(std::istream& in) {
    Score score;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        // '#' starts a comment only at the start of a word, so that F#5 is a note.
        for (size_t h = raw.find('#'); h != std::string::npos; h = raw.find('#', h + 1)) {
            if (h == 0 || raw[h - 1] == ' ' || raw[h - 1] == '\t') { raw.erase(h); break; }
        }
        std::istringstream ls(raw);
        std::string head;
        if (!(ls >> head)) continue;
        if (head == "tempo") {
            ls >> score.tempo;
            if (score.tempo <= 0) Fail(line, "tempo must be positive");
        } else if (head == "length") {
            ls >> score.fixedLength;
        } else if (head == "voice") {
            std::string name;
            Voice v;
            if (!(ls >> name >> v.instrument >> v.gain)) Fail(line, "voice needs name, instrument, gain");
            std::string opt;
            while (ls >> opt) {
                auto eq = opt.find('=');
                if (eq == std::string::npos) Fail(line, "option without '=': " + opt);
                std::string key = opt.substr(0, eq);
                double val = std::stod(opt.substr(eq + 1));
                if (key == "attack") v.attack = val;
                else if (key == "release") v.release = val;
                else if (key == "decay") v.decay = val;
                else if (key == "vib") v.vib = val;
                else if (key == "arp") v.arp = val;
                else if (key == "q") v.q = val;
                else if (key == "octave") v.octave = static_cast<int>(val);
                else Fail(line, "unknown option " + key);
            }
            if (score.voices.count(name)) Fail(line, "voice defined twice: " + name);
            score.voices[name] = v;
            score.order.push_back(name);
        } else if (head.back() == ':') {
            std::string name = head.substr(0, head.size() - 1);
            auto it = score.voices.find(name);
            if (it == score.voices.end()) Fail(line, "unknown voice " + name);
            std::string tok;
            while (ls >> tok) AddToken(score, it->second, tok, line);
        } else {
            Fail(line, "unknown statement " + head);
        }
    }
    return score;
}

struct Params {
    double attack, release, decay, vib;
};

Params Defaults(const Voice& v) {
    Params p{0.01, 0.1, 0.0, 0.0};
    const std::string& i = v.instrument;
    if (i == "bell") p = {0.004, 0.4, 0.9, 0.0};
    else if (i == "pluck") p = {0.003, 0.25, 0.45, 0.0};
    else if (i == "pad") p = {0.35, 0.8, 0.0, 0.0};
    else if (i == "flute") p = {0.06, 0.18, 0.0, 0.004};
    else if (i == "cello") p = {0.12, 0.3, 0.0, 0.006};
    else if (i == "noise") p = {0.01, 0.15, 0.0, 0.0};
    else if (i == "click") p = {0.001, 0.02, 0.018, 0.0};
    else if (i != "sine") throw std::runtime_error("unknown instrument " + i);
    if (v.attack >= 0) p.attack = v.attack;
    if (v.release >= 0) p.release = v.release;
    if (v.decay >= 0) p.decay = v.decay;
    if (v.vib >= 0) p.vib = v.vib;
    return p;
}

// Partials (harmonic number, amplitude, extra decay factor) of the tonal instruments.
struct Partial { double ratio, amp, decayScale; };

std::vector<Partial> Partials(const std::string& i) {
    if (i == "bell") return {{1, 1.0, 1.0}, {2, 0.35, 0.6}, {3, 0.12, 0.4}, {4.2, 0.05, 0.3}};
    if (i == "pluck") return {{1, 1.0, 1.0}, {2, 0.45, 0.6}, {3, 0.2, 0.45}, {4, 0.1, 0.35}, {5, 0.05, 0.3}};
    if (i == "pad") return {{1, 1.0, 1.0}, {1.003, 0.6, 1.0}, {2, 0.2, 1.0}, {3, 0.05, 1.0}};
    if (i == "flute") return {{1, 1.0, 1.0}, {2, 0.12, 1.0}, {3, 0.05, 1.0}};
    if (i == "cello") {
        std::vector<Partial> p;
        for (int n = 1; n <= 8; ++n) p.push_back({double(n), 1.0 / std::pow(n, 1.4), 1.0});
        return p;
    }
    if (i == "click") return {{1, 1.0, 1.0}, {2.5, 0.3, 0.5}};
    return {{1, 1.0, 1.0}};  // sine
}

void RenderNote(const Voice& v, const Note& n, const Params& p, std::vector<double>& out, int rate,
                Noise& noise) {
    const double len = n.length;
    const double total = len + p.release;
    const size_t first = static_cast<size_t>(n.start * rate);
    const size_t count = static_cast<size_t>(total * rate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    const auto partials = Partials(v.instrument);
    const bool isNoise = v.instrument == "noise";
    const double chordGain = 1.0 / std::sqrt(static_cast<double>(n.freqs.size()));

    for (double f0 : n.freqs) {
        std::vector<double> phase(partials.size(), 0.0);
        double low[2] = {0, 0}, band[2] = {0, 0};  // state-variable filters of the noise instrument
        for (size_t k = 0; k < count; ++k) {
            const double t = static_cast<double>(k) / rate;
            double f = f0;
            if (n.glideTo > 0 && len > 0) f = f0 * std::pow(n.glideTo / f0, std::min(t / len, 1.0));
            if (p.vib > 0) f *= 1.0 + p.vib * std::sin(2 * kPi * 5.2 * t) * std::min(t / 0.3, 1.0);

            double env = p.attack > 0 ? std::min(t / p.attack, 1.0) : 1.0;
            if (t > len) env *= std::max(0.0, 1.0 - (t - len) / p.release);
            double s = 0;
            if (isNoise) {
                const double fc = 2.0 * std::sin(kPi * std::min(f, rate / 6.0) / rate);
                const double damp = 1.0 / v.q;
                // Two band-pass stages in a row, so the noise keeps near its pitch
                // (a boom stays low, a whoosh follows its sweep).
                double in = noise.Next();
                for (int stage = 0; stage < 2; ++stage) {
                    const double high = in - low[stage] - damp * band[stage];
                    band[stage] += fc * high;
                    low[stage] += fc * band[stage];
                    in = band[stage];
                }
                double dec = p.decay > 0 ? std::exp(-t / p.decay) : 1.0;
                s = in * dec * 2.0;
            } else {
                for (size_t j = 0; j < partials.size(); ++j) {
                    const double pf = f * partials[j].ratio;
                    if (pf >= rate / 2.0) continue;
                    phase[j] += 2 * kPi * pf / rate;
                    double dec = p.decay > 0 ? std::exp(-t / (p.decay * partials[j].decayScale)) : 1.0;
                    s += partials[j].amp * dec * std::sin(phase[j]);
                }
            }
            out[first + k] += v.gain * chordGain * env * s;
        }
    }
}

void WriteWav(const std::string& path, const std::vector<double>& samples, int rate) {
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    const double scale = peak > 0.99 ? 0.99 / peak : 1.0;  // never clip
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    auto u32 = [&](uint32_t x) { f.write(reinterpret_cast<const char*>(&x), 4); };
    auto u16 = [&](uint16_t x) { f.write(reinterpret_cast<const char*>(&x), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4); u32(36 + bytes); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    f.write("data", 4); u32(bytes);
    for (double s : samples) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767));
        u16(static_cast<uint16_t>(v));
    }
    if (!f) throw std::runtime_error("write failed: " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tenfold_synth <score.txt> <out.wav> [sampleRate]\n";
        return 2;
    }
    const int rate = argc > 3 ? std::atoi(argv[3]) : 22050;
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error("cannot open score");
        Score score = Parse(in);
        std::vector<double> mix;
        uint32_t seed = 12345;
        for (const auto& name : score.order) {
            const Voice& v = score.voices.at(name);
            const Params p = Defaults(v);
            Noise noise(seed++);
            for (const auto& n : v.notes) RenderNote(v, n, p, mix, rate, noise);
        }
        if (score.fixedLength > 0) mix.resize(static_cast<size_t>(score.fixedLength * rate), 0.0);
        if (mix.empty()) throw std::runtime_error("score has no notes");
        WriteWav(argv[2], mix, rate);
    } catch (const std::exception& e) {
        std::cerr << "tenfold_synth: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
