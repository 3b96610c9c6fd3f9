#include "ui/composants/LigneCritereModele.h"

#include "ui/Couleurs.h"
#include "ui/composants/LigneObjectionModele.h"

#include <QCoreApplication>

QString LigneCritereModele::ligneEtatDe(EtatCritere etat, const QString &texte)
{
    switch (etat) {
    case EtatCritere::Obtenu:
        return texte.isEmpty() ? QCoreApplication::translate("LigneCritere", "Obtenu") : texte;
    case EtatCritere::Hors:
        return texte;
    case EtatCritere::AObtenir:
        break;
    }
    return QCoreApplication::translate("LigneCritere", "À obtenir");
}

QColor LigneCritereModele::couleurEtat() const
{
    return couleurRvb(m_etat == EtatCritere::Obtenu ? couleurs::texte2 : couleurs::indice);
}

int LigneCritereModele::lignesEtat() const
{
    if (m_etat == EtatCritere::Hors)
        return 1;
    if (m_etat == EtatCritere::Obtenu && m_densite == DensiteObjet::Compacte)
        return 2;
    return 0;
}

QColor LigneCritereModele::couleurNom() const
{
    return couleurRvb(m_etat == EtatCritere::Hors ? couleurs::indice : couleurs::texte);
}

QString LigneCritereModele::questionNette() const
{
    return m_etat == EtatCritere::AObtenir ? m_question.trimmed() : QString();
}

bool LigneCritereModele::avecPourquoi() const
{
    return m_densite == DensiteObjet::Detaillee && !m_pourquoi.isEmpty();
}
