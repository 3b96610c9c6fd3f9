#include "toasts/Planificateur.h"

#include <QTimer>

namespace {
class PlanificateurSysteme final : public Planificateur
{
public:
    void planifier(std::chrono::nanoseconds delai, QObject *contexte,
                   std::function<void()> action) override
    {
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delai);
        QTimer::singleShot(std::max<qint64>(0, ms.count()), contexte, std::move(action));
    }
};
} // namespace

Planificateur &Planificateur::systeme()
{
    static PlanificateurSysteme p;
    return p;
}
