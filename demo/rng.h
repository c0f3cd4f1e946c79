// Deterministic pseudo-random numbers and hashes. The demo data must come out
// byte for byte the same on every run and machine, so nothing here depends on
// time, addresses or Qt's per-process hash seed.
#pragma once

#include <QString>
#include <QtGlobal>

namespace demo {

// SplitMix64: tiny, fast and good enough for procedural pictures.
class Rng
{
public:
    explicit Rng(quint64 seed)
        : m_state(seed)
    { }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % quint64(n)); }

private:
    quint64 m_state;
};

// Integer lattice hash used by the value noise.
inline quint32 hash2(qint32 x, qint32 y, quint32 seed)
{
    quint32 h = seed ^ 0x27D4EB2Du;
    h ^= quint32(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= quint32(y) * 0xC2B2AE35u;
    h *= 0x9E3779B1u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

// FNV-1a over UTF-8: a stable seed derived from a name.
inline quint32 seedOf(const QString &text)
{
    quint32 h = 2166136261u;
    for (const char c : text.toUtf8()) {
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace demo
