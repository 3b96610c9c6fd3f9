#include "support/SynchroLocale.h"

#include <QDateTime>
#include <QJsonDocument>

#include <algorithm>

namespace kvtest {

namespace {

bool estResponsable(const QString &role)
{
    return role == QLatin1String("proprietaire") || role == QLatin1String("manager");
}

QString maintenantISO()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

std::optional<QJsonObject> SynchroLocale::enregistrement(const QString &organisation, const QString &collection,
                                                         const QString &id) const
{
    const auto &table = donnees.value(organisation).value(collection);
    if (!table.contains(id))
        return std::nullopt;
    return table.value(id).enregistrement;
}

QList<QJsonObject> SynchroLocale::vivants(const QString &organisation, const QString &collection) const
{
    QList<QJsonObject> r;
    for (const Ligne &l : donnees.value(organisation).value(collection))
        if (l.enregistrement.value("supprimeLe").toString().isEmpty())
            r.append(l.enregistrement);
    std::sort(r.begin(), r.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value("id").toString() < b.value("id").toString();
    });
    return r;
}

void SynchroLocale::inserer(const QString &organisation, const QString &collection, QJsonObject e)
{
    e.insert("organisationId", organisation);
    donnees[organisation][collection].insert(e.value("id").toString(), {e, ++sequence});
}

std::pair<int, QByteArray> SynchroLocale::traiter(const QString &compte, const QJsonObject &p)
{
    requetes.append(p);
    const auto json = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
    if (!membres.contains(compte))
        return {403, json({{"code", "42501"}, {"message", "permission denied for function synchroniser"}})};
    const Membre membre = membres.value(compte);
    const QString org = membre.organisation;
    auto &base = donnees[org];

    const QJsonObject changements = p.value("p_changements").toObject();
    int total = 0;
    for (auto it = changements.begin(); it != changements.end(); ++it)
        total += it->toArray().size();
    if (plafondLot >= 0 && total > plafondLot)
        return {500, json({{"code", "57014"}, {"message", "canceling statement due to statement timeout"}})};

    QJsonArray refuses;
    const auto refuser = [&](const QString &c, const QString &id, const char *raison) {
        refuses.append(QJsonObject{{"collection", c}, {"id", id}, {"raison", QString::fromLatin1(raison)}});
    };
    for (auto it = changements.begin(); it != changements.end(); ++it) {
        const QString c = it.key();
        for (const QJsonValue &v : it->toArray()) {
            QJsonObject e = v.toObject();
            const QString id = c == QLatin1String("entreprises_profil") ? compte : e.value("id").toString();
            if (c == QLatin1String("entreprises_profil"))
                e.insert("id", id);
            const bool existe = base[c].contains(id);
            const QJsonObject ancien = base[c].value(id).enregistrement;
            const bool ancienSupprime = !ancien.value("supprimeLe").toString().isEmpty();
            const QString majLe = e.value("majLe").toString();
            if (c == QLatin1String("appels")) {
                if (existe && !ancien.value("compteId").toString().isEmpty() && ancien.value("compteId").toString() != compte) {
                    refuser(c, id, "appel_d_un_autre_membre");
                    continue;
                }
                if (appelsExpires.contains(id)) {
                    refuser(c, id, "conservation_depassee");
                    continue;
                }
            }
            if (reserveesProprietaire.contains(c) && membre.role != QLatin1String("proprietaire")) {
                refuser(c, id, "reserve_proprietaire");
                continue;
            }
            if ((c == QLatin1String("profils_clients") || c == QLatin1String("objections_lib")) && reserveGestionnaire
                && !estResponsable(membre.role)) {
                refuser(c, id, "reserve_gestionnaire");
                continue;
            }
            const bool suppression = !e.value("supprimeLe").toString().isEmpty();
            if (suppression) {
                if (!existe || ancienSupprime)
                    continue;
                const QString auteur = ancien.value("creePar").toString();
                bool permis = auteur.isEmpty() || auteur == compte || estResponsable(membre.role);
                if (!permis && c == QLatin1String("interactions")) {
                    const QString contact = ancien.value("contactId").toString();
                    permis = base.value("contacts").value(contact).enregistrement.value("creePar").toString() == compte;
                }
                if (!permis && (c == QLatin1String("contacts") || c == QLatin1String("interactions"))) {
                    refuser(c, id, "suppression_reservee");
                    continue;
                }
                if (ancien.value("majLe").toString() > majLe)
                    continue; // edited elsewhere after this deletion: the edit wins
                QJsonObject marque{{"id", id}, {"majLe", majLe}, {"supprimeLe", e.value("supprimeLe")},
                                   {"organisationId", org}};
                base[c].insert(id, {marque, ++sequence});
                continue;
            }
            // The later version wins; an older push is taken as arrived and ignored.
            if (existe && ancien.value("majLe").toString() > majLe)
                continue;
            e.insert("organisationId", org);
            e.insert("majPar", compte);
            e.insert("creePar", existe && !ancienSupprime && ancien.contains("creePar") ? ancien.value("creePar")
                                                                                          : QJsonValue(compte));
            if (c == QLatin1String("appels"))
                e.insert("compteId", existe && !ancien.value("compteId").toString().isEmpty() ? ancien.value("compteId")
                                                                                              : QJsonValue(compte));
            if (!e.contains("creeLe"))
                e.insert("creeLe", existe ? ancien.value("creeLe") : QJsonValue(maintenantISO()));
            base[c].insert(id, {e, ++sequence});
        }
    }

    // The page: every change after the cursor, in sequence order, then the
    // collections asked again in full.
    const QJsonValue depuisV = p.value("p_depuis");
    const qint64 depuis = depuisV.isString() ? depuisV.toString().toLongLong() : 0;
    const QJsonObject options = p.value("p_options").toObject();
    const bool equipe = options.value("equipe").toBool() && estResponsable(membre.role);
    const int limite = options.value("limite").toInt(500);
    const int limiteAppels = options.value("limite_appels").toInt(50);
    QSet<QString> recharge;
    if (depuisV.isString())
        for (const QJsonValue &r : options.value("recharge").toArray())
            recharge.insert(r.toString());

    struct Candidat
    {
        qint64 sequence;
        QString collection;
        QJsonObject enregistrement;
    };
    QList<Candidat> candidats;
    QHash<QString, QJsonArray> page;
    for (auto c = base.cbegin(); c != base.cend(); ++c) {
        for (const Ligne &l : *c) {
            QJsonObject e = l.enregistrement;
            if (c.key() == QLatin1String("appels") && !equipe && !e.value("compteId").toString().isEmpty()
                && e.value("compteId").toString() != compte)
                continue;
            if (c.key() == QLatin1String("entreprises_profil")) {
                if (e.value("id").toString() != compte)
                    continue;
                e.remove("id");
            }
            if (recharge.contains(c.key()) && l.sequence <= depuis) {
                if (e.value("supprimeLe").toString().isEmpty())
                    page[c.key()].append(e);
            } else if (l.sequence > depuis)
                candidats.append({l.sequence, c.key(), e});
        }
    }
    std::sort(candidats.begin(), candidats.end(), [](const Candidat &a, const Candidat &b) { return a.sequence < b.sequence; });
    int n = 0, nAppels = 0;
    qint64 dernier = depuis;
    bool complet = true;
    for (const Candidat &c : std::as_const(candidats)) {
        const bool appel = c.collection == QLatin1String("appels");
        if (n >= limite || (appel && nAppels >= limiteAppels)) {
            complet = false;
            break;
        }
        page[c.collection].append(c.enregistrement);
        ++n;
        nAppels += appel ? 1 : 0;
        dernier = c.sequence;
    }
    if (complet)
        dernier = std::max(dernier, sequence);
    QJsonObject ch;
    for (auto it = page.cbegin(); it != page.cend(); ++it)
        ch.insert(it.key(), it.value());
    int offres = 0;
    for (const Ligne &l : base.value("offres"))
        offres += l.enregistrement.value("supprimeLe").toString().isEmpty() && !l.enregistrement.value("archivee").toBool();
    return {200, json({{"changements", ch},
                       {"refuses", refuses},
                       {"offres_actives", offres},
                       {"prochain_depuis", sansCurseur ? QString() : QString::number(dernier)},
                       {"complet", complet}})};
}

} // namespace kvtest
