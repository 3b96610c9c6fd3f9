#include "model/call/CompteRendu.h"

#include "ground/ChampsJSON.h"

#include <QSet>

namespace {

// The report's lists come from an AI answer: an array keeps every scalar,
// booleans included, and a single text gives one entry per non-empty line.
// Empty entries are then removed.
QStringList lireListeRapport(const LecteurJSON &l, std::string_view cle)
{
    QStringList liste;
    const NoeudJSON *v = l.trouver(cle);
    if (!v)
        return liste;
    if (v->IsArray()) {
        for (const auto &e : v->GetArray()) {
            if (e.IsBool())
                liste.append(e.GetBool() ? QStringLiteral("true") : QStringLiteral("false"));
            else if (std::optional<QString> t = lireTexteSouple(e))
                liste.append(std::move(*t));
        }
    } else {
        liste = lireListeTextes(*v);
    }
    liste.removeAll(QString());
    return liste;
}

// FNV-1a over the UTF-8 bytes: the same action text gives the same id on
// every run, so an id made on reading does not change before it is stored.
quint64 empreinteAction(const QString &texte)
{
    quint64 h = 14695981039346656037ull;
    for (char c : texte.toUtf8()) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

namespace {
constexpr std::array champsActionReunion{
    champ<&ActionReunion::id>("id"),
    champ<&ActionReunion::action>("action"),
    champ<&ActionReunion::responsable>("responsable"),
    champ<&ActionReunion::echeance>("echeance"),
    champ<&ActionReunion::moi>("moi"),
};
} // namespace

std::optional<ActionReunion> ActionReunion::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    ActionReunion a;
    lireChamps(a, LecteurJSON(v), champsActionReunion);
    if (a.id.isEmpty())
        a.id = QStringLiteral("ar_") + QString::number(empreinteAction(a.action) % 1000000);
    return a;
}

void ActionReunion::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsActionReunion);
}

namespace {
template<auto M>
void lireRapport(CompteRendu &r, const LecteurJSON &l, std::string_view cle)
{
    r.*M = lireListeRapport(l, cle);
}

constexpr std::array champsCompteRendu{
    champ<&CompteRendu::titre>("titre"),
    champ<&CompteRendu::resume>("resume"),
    champ<&CompteRendu::decisions>("decisions", &lireRapport<&CompteRendu::decisions>),
    champ<&CompteRendu::pointsOuverts>("pointsOuverts", &lireRapport<&CompteRendu::pointsOuverts>),
    champ<&CompteRendu::actions>("actions",
        [](CompteRendu &r, const LecteurJSON &l, std::string_view cle) {
            r.actions = l.decoderListeSouple<ActionReunion>(cle);
            r.actions.removeIf([](const ActionReunion &a) { return a.action.isEmpty(); });
            // Ids made unique in order: a repeated id takes its position in the kept list.
            QSet<QString> vus;
            for (qsizetype i = 0; i < r.actions.size(); ++i) {
                QString &id = r.actions[i].id;
                if (vus.contains(id))
                    id += QLatin1Char('_') + QString::number(i);
                vus.insert(id);
            }
        }),
    champ<&CompteRendu::le>("le"),
    champ<&CompteRendu::modele>("modele"),
};
} // namespace

std::optional<CompteRendu> CompteRendu::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsCompteRendu);
}

void CompteRendu::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsCompteRendu);
}
