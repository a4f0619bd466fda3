// Writes the app's two default sounds as 16-bit mono WAV files into the directory given:
// Glass.wav, a short bright chime for a new level, and Blow.wav, a longer, lower two-note chime
// for a break. Both are struck-bell tones: a few partials, each decaying on its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;

struct Partial {
    double ratio;     // frequency as a multiple of the note's
    double amplitude; // relative loudness at the strike
    double decay;     // seconds for the partial to fall to 1/e
};

// Adds one struck note starting at `start` seconds.
void strike(std::vector<double>& samples, double start, double frequency, const std::vector<Partial>& partials,
            double attack)
{
    const auto first = static_cast<size_t>(start * SampleRate);
    for (size_t i = first; i < samples.size(); ++i) {
        const double t = double(i - first) / SampleRate;
        const double onset = t < attack ? t / attack : 1.0;
        double value = 0;
        for (const Partial& p : partials)
            value += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * frequency * p.ratio * t);
        samples[i] += onset * value;
    }
}

// Scales to a peak of -2 dBFS and fades the last 50 ms so the end does not click.
std::vector<int16_t> finish(std::vector<double> samples)
{
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0 ? 0.79 / peak : 0;
    const size_t fade = SampleRate / 20;
    std::vector<int16_t> result(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t left = samples.size() - i;
        const double tail = left < fade ? double(left) / fade : 1.0;
        result[i] = static_cast<int16_t>(std::lround(samples[i] * gain * tail * 32767));
    }
    return result;
}

void put32(std::ofstream& out, uint32_t v)
{
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(bytes, 4);
}

void put16(std::ofstream& out, uint16_t v)
{
    const char bytes[2] = {char(v), char(v >> 8)};
    out.write(bytes, 2);
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);             // size of the format chunk
    put16(out, 1);              // PCM
    put16(out, 1);              // mono
    put32(out, SampleRate);     // samples per second
    put32(out, SampleRate * 2); // bytes per second
    put16(out, 2);              // bytes per frame
    put16(out, 16);             // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (int16_t s : samples)
        put16(out, uint16_t(s));
    out.close();
    return bool(out);
}

std::vector<int16_t> glass()
{
    // A small glass bell: bright inharmonic partials that die away quickly.
    const std::vector<Partial> partials = {
        {1.0, 1.0, 0.35}, {2.76, 0.45, 0.18}, {5.40, 0.22, 0.09}, {8.93, 0.10, 0.05}};
    std::vector<double> samples(size_t(SampleRate * 1.2));
    strike(samples, 0.0, 1318.5, partials, 0.002); // E6
    return finish(std::move(samples));
}

std::vector<int16_t> blow()
{
    // A softer, lower bell struck twice, falling a fourth: long enough to be heard over a room.
    const std::vector<Partial> partials = {
        {1.0, 1.0, 0.9}, {2.0, 0.35, 0.6}, {3.0, 0.15, 0.35}, {4.2, 0.08, 0.2}, {0.5, 0.25, 1.2}};
    std::vector<double> samples(size_t(SampleRate * 2.4));
    strike(samples, 0.0, 523.25, partials, 0.02); // C5
    strike(samples, 0.45, 392.0, partials, 0.02); // G4
    return finish(std::move(samples));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    if (!writeWav(directory + "/Glass.wav", glass()) || !writeWav(directory + "/Blow.wav", blow())) {
        std::fprintf(stderr, "%s: cannot write the sounds into %s\n", argv[0], directory.c_str());
        return 1;
    }
    return 0;
}
