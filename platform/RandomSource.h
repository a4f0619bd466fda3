#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace platform {

// Where seat draws and random seats take their chance from. A draw keeps the seed it was made
// with, so the same seed always gives the same draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in [0, bound); bound is at least 1.
    virtual quint32 bounded(quint32 bound) = 0;
    // A seed for a draw of its own.
    virtual quint32 newSeed() = 0;
};

// A generator started from a seed: the same seed gives the same numbers, on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(quint32 seed)
        : m_generator(seed)
    {
    }
    quint32 bounded(quint32 bound) override { return m_generator.bounded(bound); }
    quint32 newSeed() override { return m_generator.generate(); }

private:
    QRandomGenerator m_generator;
};

// The app's: seeds from the system's entropy.
RandomSource& systemRandom();

// Where secrets come from (pairing codes, device tokens): bytes no one can predict or replay.
class SecretSource {
public:
    virtual ~SecretSource() = default;
    virtual QByteArray bytes(int count) = 0;
};

// Predictable bytes for tests: the same seed gives the same secrets.
class SeededSecrets final : public SecretSource {
public:
    explicit SeededSecrets(quint32 seed)
        : m_generator(seed)
    {
    }
    QByteArray bytes(int count) override;

private:
    QRandomGenerator m_generator;
};

// The app's: the operating system's secure random source.
SecretSource& systemSecrets();

} // namespace platform
