#include "app/shell/StatutSynchro.h"

#include "cloud/synchro/Synchro.h"

StatutSynchro::StatutSynchro(Synchro &synchro, QObject *parent) : QObject(parent), m_synchro(synchro)
{
    connect(&m_synchro, &Synchro::publie, this, &StatutSynchro::change);
}

QString StatutSynchro::texte() const
{
    return m_synchro.texteEtat();
}

bool StatutSynchro::visible() const
{
    return m_synchro.visible();
}

bool StatutSynchro::alerte() const
{
    return m_synchro.enErreur() || m_synchro.etat().genre == Synchro::Genre::HorsLigne;
}

void StatutSynchro::synchroniser()
{
    m_synchro.synchroniserMaintenant();
}
