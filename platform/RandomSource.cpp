/*
 * Provides the app's random sources and the byte production behind the secret ones. The
 * system-backed and the seeded secrets share one fill loop and differ only in the generator they
 * pass in.
 */
#include "RandomSource.h"

namespace platform {

namespace {
class SystemRandom final : public RandomSource {
public:
    quint32 bounded(quint32 bound) override { return QRandomGenerator::global()->bounded(bound); }
    quint32 newSeed() override { return QRandomGenerator::system()->generate(); }
};

QByteArray fill(QRandomGenerator& generator, int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        bytes[i] = char(generator.generate() & 0xFF);
    return bytes;
}

class SystemSecrets final : public SecretSource {
public:
    // QRandomGenerator::system() reads the kernel's generator (getrandom, /dev/urandom), never a seeded one.
    QByteArray bytes(int count) override { return fill(*QRandomGenerator::system(), count); }
};
} // namespace

QByteArray SeededSecrets::bytes(int count)
{
    // Advances m_generator, so calls continue one sequence: two calls for 4 bytes give the same
    // bytes as one for 8.
    return fill(m_generator, count);
}

SecretSource& systemSecrets()
{
    static SystemSecrets secrets;
    return secrets;
}

RandomSource& systemRandom()
{
    static SystemRandom random;
    return random;
}

} // namespace platform
