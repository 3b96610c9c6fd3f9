#include "ai/DiffuseurPartiel.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

DiffuseurPartiel::DiffuseurPartiel(Horloge &horloge, Rappel rappel, QObject *parent)
    : QObject(parent), m_horloge(horloge), m_rappel(std::move(rappel)),
      m_dernier(std::numeric_limits<qint64>::min() / 2)
{
}

DiffuseurPartiel::~DiffuseurPartiel()
{
    arreterMinuteur();
}

void DiffuseurPartiel::ajouter(const QString &fragment)
{
    if (!m_rappel || m_ferme)
        return;
    m_texte += fragment;
    const qint64 ecoule = m_horloge.maintenantMs() - m_dernier;
    if (ecoule >= intervalleMs) {
        declencher();
    } else if (!m_minuteur) {
        m_minuteur = m_horloge.programmer(intervalleMs - ecoule, this, [this] {
            m_minuteur = 0;
            declencher();
        });
    }
}

void DiffuseurPartiel::declencher()
{
    arreterMinuteur();
    m_dernier = m_horloge.maintenantMs();
    if (m_ferme)
        return;
    if (m_lecture) {
        m_relire = true;
        return;
    }
    const int tour = m_tour;
    auto *lecture = new QFutureWatcher<std::optional<JSONValeur>>(this);
    m_lecture = lecture;
    connect(lecture, &QFutureWatcherBase::finished, this, [this, lecture, tour] {
        lecture->deleteLater();
        if (m_lecture != lecture || tour != m_tour)
            return;
        m_lecture = nullptr;
        publier(lecture->result());
        if (m_relire) {
            m_relire = false;
            declencher();
        }
    });
    lecture->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [texte = m_texte] {
        return JSONValeur::depuisTexteTronque(texte);
    }));
}

void DiffuseurPartiel::publier(const std::optional<JSONValeur> &valeur)
{
    if (!valeur || m_ferme || (m_precedent && *m_precedent == *valeur))
        return;
    m_precedent = valeur;
    if (m_rappel)
        m_rappel(*valeur);
}

void DiffuseurPartiel::vider()
{
    if (m_ferme)
        return;
    if (m_minuteur)
        arreterMinuteur();
    else if (!m_lecture && !m_relire)
        return;
    arreterLecture();
    m_relire = false;
    ++m_tour;
    publier(JSONValeur::depuisTexteTronque(m_texte));
}

void DiffuseurPartiel::reinitialiser()
{
    m_texte.clear();
    m_precedent.reset();
    arreterMinuteur();
    arreterLecture();
    m_relire = false;
    ++m_tour;
}

void DiffuseurPartiel::fermer()
{
    m_ferme = true;
    arreterMinuteur();
    arreterLecture();
}

void DiffuseurPartiel::arreterMinuteur()
{
    if (m_minuteur)
        m_horloge.annuler(std::exchange(m_minuteur, 0));
}

void DiffuseurPartiel::arreterLecture()
{
    // The parse itself runs to its end on its worker; its result is dropped.
    m_lecture = nullptr;
}
