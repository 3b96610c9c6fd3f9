#include "cloud/Qualite.h"

#include "cloud/JournalCloud.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
/// The backend could not take the row now; it may later.
bool temporaire(const ErreurCloud &e)
{
    if (e.genre == ErreurCloud::Genre::Reseau || e.genre == ErreurCloud::Genre::Session)
        return true;
    return e.statut == 408 || e.statut == 429 || e.statut >= 500;
}
} // namespace

JSONValeur Qualite::Envoi::versJSON() const
{
    JSONValeur o(JSONValeur::Objet{});
    o.definirValeur(JSONValeur(table), QStringLiteral("table"));
    o.definirValeur(ligne, QStringLiteral("ligne"));
    if (surConflit)
        o.definirValeur(JSONValeur(*surConflit), QStringLiteral("surConflit"));
    if (compte)
        o.definirValeur(JSONValeur(*compte), QStringLiteral("compte"));
    return o;
}

std::optional<Qualite::Envoi> Qualite::Envoi::depuisJSON(const JSONValeur &v)
{
    const auto table = v.valeur(QStringLiteral("table"));
    const auto ligne = v.valeur(QStringLiteral("ligne"));
    if (!table || !table->texteBrut() || !ligne)
        return std::nullopt;
    Envoi e{*table->texteBrut(), *ligne, std::nullopt, std::nullopt};
    if (const auto c = v.valeur(QStringLiteral("surConflit")))
        e.surConflit = c->texteBrut();
    if (const auto c = v.valeur(QStringLiteral("compte")))
        e.compte = c->texteBrut();
    return e;
}

Qualite::Qualite(Voisins voisins, QObject *parent) : QObject(parent), m_voisins(std::move(voisins))
{
    if (!m_voisins.horloge)
        m_voisins.horloge = [] { return QDateTime::currentDateTimeUtc(); };
}

bool Qualite::peutEnvoyer() const
{
    ClientSupabase *c = m_voisins.client ? m_voisins.client() : nullptr;
    return c && c->session();
}

const QList<Qualite::Envoi> &Qualite::file()
{
    charger();
    return m_file;
}

QString Qualite::chemin() const
{
    return QDir(m_voisins.dossier()).filePath(nomFichier);
}

bool Qualite::signaler(const QString &type, const QString &message, const JSONValeur::Objet &details)
{
    if (!peutEnvoyer())
        return false;
    const QDateTime maintenant = m_voisins.horloge();
    if (const auto it = m_derniers.constFind(type); it != m_derniers.constEnd() && it->secsTo(maintenant) < 60)
        return false;
    m_envois.removeIf([&](const QDateTime &d) { return d.secsTo(maintenant) >= 3600; });
    if (m_envois.size() >= 20)
        return false;
    m_derniers.insert(type, maintenant);
    m_envois.append(maintenant);
    JSONValeur detailsJSON(details);
    if (detailsJSON.donneesJSON().size() > 20000)
        detailsJSON = JSONValeur::objet({{QStringLiteral("tronque"), true}});
    const JSONValeur ligne = JSONValeur::objet({{QStringLiteral("source"), QStringLiteral("app")},
                                                {QStringLiteral("type"), type.left(60)},
                                                {QStringLiteral("message"), message.left(2000)},
                                                {QStringLiteral("details"), detailsJSON}});
    mettreEnFile(Envoi{QStringLiteral("erreurs_service"), ligne, std::nullopt, std::nullopt});
    return true;
}

void Qualite::mettreEnFile(const Envoi &envoi)
{
    charger();
    Envoi e = envoi;
    if (!e.compte) {
        ClientSupabase *c = m_voisins.client ? m_voisins.client() : nullptr;
        if (c && c->session())
            e.compte = c->session()->utilisateur.id;
    }
    m_file.append(e);
    while (m_file.size() > maxFile)
        m_file.removeFirst();
    sauvegarder();
    QMetaObject::invokeMethod(this, &Qualite::viderFile, Qt::QueuedConnection);
}

void Qualite::charger()
{
    if (m_charge)
        return;
    m_charge = true;
    QFile f(chemin());
    if (!f.open(QIODevice::ReadOnly))
        return;
    const auto v = JSONValeur::depuisDonnees(f.readAll());
    if (!v || !v->elements())
        return;
    QList<Envoi> lus;
    const JSONValeur::Tableau elements = *v->elements();
    for (const JSONValeur &e : elements)
        if (auto envoi = Envoi::depuisJSON(e))
            lus.append(*envoi);
    m_file = lus + m_file;
}

void Qualite::sauvegarder()
{
    const QString c = chemin();
    if (m_file.isEmpty()) {
        QFile::remove(c);
        return;
    }
    QDir().mkpath(QFileInfo(c).absolutePath());
    JSONValeur::Tableau t;
    for (const Envoi &e : std::as_const(m_file))
        t.append(e.versJSON());
    QSaveFile f(c);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(JSONValeur(t).donneesJSON());
    if (!f.commit())
        qCWarning(lcCloud) << "file des envois non enregistrée";
}

void Qualite::viderFile()
{
    charger();
    if (!peutEnvoyer() || m_enCours || m_file.isEmpty())
        return;
    m_enCours = true;
    envoyerSuivant();
}

void Qualite::envoyerSuivant()
{
    ClientSupabase *c = m_voisins.client ? m_voisins.client() : nullptr;
    const auto fin = [this] {
        sauvegarder();
        m_enCours = false;
        Q_EMIT fileVidee();
    };
    if (!c || !c->session())
        return fin();
    const QString compte = c->session()->utilisateur.id;
    // The oldest row of this account (or of nobody); other accounts' rows wait for theirs.
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_file.size(); ++i) {
        if (!m_file[i].compte || *m_file[i].compte == compte) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return fin();
    const Envoi envoi = m_file.at(index);
    QPointer<Qualite> moi(this);
    c->upsert(envoi.table, envoi.ligne, envoi.surConflit, true,
              [moi, envoi, fin](Resultat<std::optional<JSONValeur>> r) {
                  if (!moi)
                      return;
                  if (const ErreurCloud *e = r.erreur(); e && temporaire(*e))
                      return fin();
                  if (r.annule())
                      return fin();
                  // Sent, or refused for good: the row leaves the queue.
                  moi->m_file.removeOne(envoi);
                  moi->sauvegarder();
                  moi->envoyerSuivant();
              });
}
