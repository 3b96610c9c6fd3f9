#include "model/call/CompteRendu.h"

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

std::optional<ActionReunion> ActionReunion::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ActionReunion a;
    a.id = l.decoderTexteSouple("id");
    a.action = l.decoderTexteSouple("action");
    a.responsable = l.decoderTexteSouple("responsable");
    a.echeance = l.decoderTexteSouple("echeance");
    a.moi = l.decoderBooleenSouple("moi", false);
    if (a.id.isEmpty())
        a.id = QStringLiteral("ar_") + QString::number(empreinteAction(a.action) % 1000000);
    return a;
}

void ActionReunion::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("action", action);
    e.champ("responsable", responsable);
    e.champ("echeance", echeance);
    e.champ("moi", moi);
    e.finObjet();
}

std::optional<CompteRendu> CompteRendu::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    CompteRendu c;
    c.titre = l.decoderTexteSouple("titre");
    c.resume = l.decoderTexteSouple("resume");
    c.decisions = lireListeRapport(l, "decisions");
    c.pointsOuverts = lireListeRapport(l, "pointsOuverts");
    c.actions = l.decoderListeSouple<ActionReunion>("actions");
    c.actions.removeIf([](const ActionReunion &a) { return a.action.isEmpty(); });
    // Ids made unique in order: a repeated id takes its position in the kept list.
    QSet<QString> vus;
    for (qsizetype i = 0; i < c.actions.size(); ++i) {
        QString &id = c.actions[i].id;
        if (vus.contains(id))
            id += QLatin1Char('_') + QString::number(i);
        vus.insert(id);
    }
    c.le = l.decoderTexteSouple("le");
    c.modele = l.decoderTexteSouple("modele");
    return c;
}

void CompteRendu::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("titre", titre);
    e.champ("resume", resume);
    e.champ("decisions", decisions);
    e.champ("pointsOuverts", pointsOuverts);
    e.champ("actions", actions);
    e.champ("le", le);
    e.champ("modele", modele);
    e.finObjet();
}
