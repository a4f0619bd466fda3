#include "RandomSource.h"

namespace platform {

namespace {
class SystemRandom final : public RandomSource {
public:
    quint32 bounded(quint32 bound) override { return QRandomGenerator::global()->bounded(bound); }
    quint32 newSeed() override { return QRandomGenerator::system()->generate(); }
};
} // namespace

RandomSource& systemRandom()
{
    static SystemRandom random;
    return random;
}

} // namespace platform
