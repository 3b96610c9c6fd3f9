// The sales methods of each offer: lookups in the interface language, the
// active method, storage with one default per offer, dismissed suggestions and
// the questions added to a step.

#include "store/Store.h"

#include "model/method/ContenuBilingue.h"
#include "ground/Graphemes.h"
#include "store/ParIdentifiant.h"
#include "store/RegleOffres.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype ignoreesMax = 300;
constexpr qsizetype questionsParEtapeMax = 8;
constexpr qsizetype longueurQuestionMax = 500;

} // namespace

QString Store::offreCourante() const
{
    return m_etat.offreCourante();
}

std::optional<FrameworkVente> Store::framework(const std::optional<QString> &id) const
{
    if (!id || id->isEmpty())
        return std::nullopt;
    for (const FrameworkVente &f : m_etat.frameworks) {
        if (f.id == *id)
            return contenuBilingue::traduireFramework(f, anglais());
    }
    return std::nullopt;
}

QList<FrameworkVente> Store::frameworksDeLOffre(const std::optional<QString> &offre) const
{
    QList<FrameworkVente> liste = regleOffres::deLOffre(m_etat, m_etat.frameworks, offre);
    const bool en = anglais();
    for (FrameworkVente &f : liste)
        f = contenuBilingue::traduireFramework(f, en);
    return liste;
}

std::optional<FrameworkVente> Store::frameworkActifDeLOffre(const std::optional<QString> &offre) const
{
    for (const FrameworkVente &f : regleOffres::deLOffre(m_etat, m_etat.frameworks, offre)) {
        if (f.parDefaut && f.actif)
            return contenuBilingue::traduireFramework(f, anglais());
    }
    return std::nullopt;
}

std::optional<FrameworkVente> Store::frameworkActif() const
{
    return frameworkActifDeLOffre(offreCourante());
}

std::optional<FrameworkVente> Store::frameworkEnVigueur() const
{
    std::optional<FrameworkVente> f = frameworkActif();
    if (!f && m_voisins.choisirFramework)
        f = framework(m_voisins.choisirFramework(*this, offreCourante()));
    if (!f || !f->deroules.isEmpty())
        return f;
    return f->completerParDefaut();
}

FrameworkVente Store::enregistrerFramework(const FrameworkVente &framework)
{
    FrameworkVente n = framework.normaliser();
    parIdentifiant::dater(n, QStringLiteral("fw"), horodatage());
    if (!n.actif)
        n.parDefaut = false;
    qsizetype existant = -1;
    for (qsizetype i = 0; i < m_etat.frameworks.size(); ++i) {
        if (m_etat.frameworks[i].id == n.id) {
            existant = i;
            break;
        }
    }
    if (!framework.offreId)
        n.offreId = existant >= 0 ? m_etat.frameworks[existant].offreId : regleOffres::offreNouvelEnregistrement(m_etat);
    if (existant >= 0)
        m_etat.frameworks[existant] = n;
    else
        m_etat.frameworks.append(n);
    if (n.parDefaut) {
        const QString s2 = horodatage();
        const QString cle = m_etat.offreIdExistant(n.offreId);
        for (FrameworkVente &f : m_etat.frameworks) {
            if (f.id != n.id && f.parDefaut && m_etat.offreIdExistant(f.offreId) == cle) {
                f.parDefaut = false;
                f.majLe = s2;
            }
        }
    }
    marquerModifie();
    return n;
}

void Store::choisirFrameworkParDefaut(const std::optional<QString> &id)
{
    const QString s = horodatage();
    const QString cle = m_etat.offreIdExistant(offreCourante());
    for (FrameworkVente &f : m_etat.frameworks) {
        if (m_etat.offreIdExistant(f.offreId) != cle)
            continue;
        const bool voulu = id && f.id == *id && f.actif;
        if (voulu != f.parDefaut) {
            f.parDefaut = voulu;
            f.majLe = s;
        }
    }
    marquerModifie();
}

void Store::ignorerFramework(const QString &cle)
{
    if (cle.isEmpty() || m_etat.frameworkIgnorees.contains(cle))
        return;
    m_etat.frameworkIgnorees.append(cle);
    if (m_etat.frameworkIgnorees.size() > ignoreesMax)
        m_etat.frameworkIgnorees.remove(0, m_etat.frameworkIgnorees.size() - ignoreesMax);
    marquerModifie();
}

FrameworkVente Store::ajouterQuestionEtape(const QString &frameworkId, const QString &etapeId, const QString &question)
{
    const auto refus = [](const char *texte, const QString &etape = QString()) {
        QString m = QCoreApplication::translate("Store", texte);
        if (!etape.isNull())
            m = m.arg(etape);
        return ErreurStore::illisible(m);
    };
    const QString q = question.trimmed();
    if (q.isEmpty())
        throw refus(QT_TRANSLATE_NOOP("Store", "La question est vide."));
    std::optional<FrameworkVente> f = framework(frameworkId);
    if (!f)
        throw refus(QT_TRANSLATE_NOOP("Store", "Cette étape n'existe plus dans le Framework."));
    EtapeFramework *etape = nullptr;
    for (EtapeFramework &e : f->etapes) {
        if (e.id == etapeId) {
            etape = &e;
            break;
        }
    }
    if (!etape)
        throw refus(QT_TRANSLATE_NOOP("Store", "Cette étape n'existe plus dans le Framework."));
    const QString cle = cleComparaison(q);
    for (const QString &existante : std::as_const(etape->questions)) {
        if (cleComparaison(existante) == cle)
            throw refus(QT_TRANSLATE_NOOP("Store", "Cette question est déjà dans l'étape « %1 »."), etape->nom);
    }
    if (etape->questions.size() >= questionsParEtapeMax)
        throw refus(QT_TRANSLATE_NOOP("Store", "L'étape « %1 » a déjà 8 questions : retirez-en une d'abord."), etape->nom);
    etape->questions.append(premiersGraphemes(q, longueurQuestionMax));
    return enregistrerFramework(*f);
}

std::optional<ParcoursArgumentaireSauve> Store::argumentaireDeLOffre(const std::optional<QString> &offre) const
{
    const QString cle = m_etat.offreIdExistant(offre);
    if (cle.isEmpty())
        return m_etat.argumentaire;
    const auto it = m_etat.argumentairesOffres.constFind(cle);
    return it == m_etat.argumentairesOffres.cend() ? std::nullopt : std::optional(*it);
}
