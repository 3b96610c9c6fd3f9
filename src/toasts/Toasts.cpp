#include "toasts/Toasts.h"

#include <QQmlEngine>

int ModeleToasts::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_toasts ? 0 : int(m_toasts->toasts().size());
}

QVariant ModeleToasts::data(const QModelIndex &index, int role) const
{
    if (!m_toasts || !index.isValid() || index.row() >= m_toasts->toasts().size())
        return {};
    const Toasts::Toast &t = m_toasts->toasts().at(index.row());
    switch (role) {
    case RoleIdentifiant: return t.id.toString(QUuid::WithoutBraces);
    case RoleMessage: return t.message;
    case RoleGenre: return int(t.genre);
    case RoleIcone: return Toasts::icone(t.genre);
    case RoleLibelleAction: return t.action ? t.action->libelle : QString();
    case RoleLibelleSecondaire: return t.secondaire ? t.secondaire->libelle : QString();
    }
    return {};
}

QHash<int, QByteArray> ModeleToasts::roleNames() const
{
    return {{RoleIdentifiant, "identifiant"}, {RoleMessage, "message"}, {RoleGenre, "genre"},
            {RoleIcone, "icone"},
            {RoleLibelleAction, "libelleAction"}, {RoleLibelleSecondaire, "libelleSecondaire"}};
}

Toasts::Toasts(Planificateur &planificateur, QObject *parent)
    : QObject(parent), m_planificateur(planificateur)
{
    m_modele.m_toasts = this;
}

Toasts *Toasts::partage()
{
    static Toasts *instance = new Toasts(Planificateur::systeme());
    return instance;
}

Toasts *Toasts::create(QQmlEngine *, QJSEngine *)
{
    Toasts *t = partage();
    QQmlEngine::setObjectOwnership(t, QQmlEngine::CppOwnership);
    return t;
}

QUuid Toasts::afficher(const QString &message, Genre genre, std::optional<Bouton> action,
                      std::optional<Bouton> secondaire, bool raccourciAnnuler, double duree)
{
    Toast t{QUuid::createUuid(), message, genre, std::move(action), std::move(secondaire),
            raccourciAnnuler};
    const QUuid id = t.id;
    const int n = int(m_toasts.size());
    m_modele.beginInsertRows({}, n, n);
    m_toasts.append(std::move(t));
    m_modele.endInsertRows();
    if (m_toasts.size() > maximum) {
        const int enTrop = int(m_toasts.size()) - maximum;
        m_modele.beginRemoveRows({}, 0, enTrop - 1);
        m_toasts.remove(0, enTrop);
        m_modele.endRemoveRows();
    }
    Q_EMIT listeChangee();
    retirerApresDelai(id, qint64(duree * 1e9));
    return id;
}

void Toasts::afficherMessage(const QString &message, int genre, double duree)
{
    afficher(message, Genre(std::clamp(genre, int(Ok), int(Info))), std::nullopt, std::nullopt, false,
             duree);
}

void Toasts::retirerApresDelai(const QUuid &id, qint64 nanosecondes)
{
    m_planificateur.planifier(std::chrono::nanoseconds(std::max<qint64>(0, nanosecondes)), this,
                              [this, id] { retirerId(id); });
}

void Toasts::retirerId(const QUuid &id)
{
    bool change = false;
    for (qsizetype i = m_toasts.size() - 1; i >= 0; --i) {
        if (m_toasts[i].id != id)
            continue;
        m_modele.beginRemoveRows({}, int(i), int(i));
        m_toasts.removeAt(i);
        m_modele.endRemoveRows();
        change = true;
    }
    if (change)
        Q_EMIT listeChangee();
}

void Toasts::retirer(const QString &id)
{
    retirerId(QUuid::fromString(id));
}

void Toasts::activer(const QString &texteId, bool secondaire)
{
    const QUuid id = QUuid::fromString(texteId);
    const auto it = std::find_if(m_toasts.cbegin(), m_toasts.cend(),
                                 [&](const Toast &t) { return t.id == id; });
    if (it == m_toasts.cend())
        return;
    const std::optional<Bouton> bouton = secondaire ? it->secondaire : it->action;
    retirerId(id);
    if (bouton && bouton->faire)
        bouton->faire();
}

void Toasts::activerAction(const QString &id)
{
    activer(id, false);
}

void Toasts::activerSecondaire(const QString &id)
{
    activer(id, true);
}

std::optional<Toasts::Toast> Toasts::dernierAnnulable() const
{
    for (auto it = m_toasts.crbegin(); it != m_toasts.crend(); ++it) {
        if (it->raccourciAnnuler && it->action)
            return *it;
    }
    return std::nullopt;
}

bool Toasts::annulerDernier()
{
    const std::optional<Toast> t = dernierAnnulable();
    if (!t)
        return false;
    activer(t->id.toString(QUuid::WithoutBraces), false);
    return true;
}

void Toasts::copierDansPressePapiers(const QString &texte, const QString &message)
{
    if (m_pressePapiers)
        m_pressePapiers(texte);
    afficher(message, Ok, std::nullopt, std::nullopt, false, 3.5);
}

void Toasts::definirPressePapiers(std::function<void(const QString &)> ecrire)
{
    m_pressePapiers = std::move(ecrire);
}

qreal Toasts::margeDroite(bool compteConnecte, bool appelGuideEnCours)
{
    return 20 + (compteConnecte && !appelGuideEnCours ? 62 : 0);
}

QString Toasts::icone(Genre genre)
{
    switch (genre) {
    case Ok: return QStringLiteral("checkmark.circle.fill");
    case Erreur: return QStringLiteral("exclamationmark.triangle.fill");
    case Info: break;
    }
    return QStringLiteral("info.circle.fill");
}

void Toasts::setDecalageBas(qreal d)
{
    if (qFuzzyCompare(d + 1, m_decalageBas + 1))
        return;
    m_decalageBas = d;
    Q_EMIT decalageBasChange();
}
