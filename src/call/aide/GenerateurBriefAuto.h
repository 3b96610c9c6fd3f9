#pragma once

// The brief a call asks for itself when the agenda has none ready: the
// rules engine's context of the call (contact, type, goal, method, language)
// goes to the AI task "brief", and the answer is read as a brief. A failure
// of the engine, of the AI or of the answer's shape is a failure of the
// generation; a cancelled request reports nothing.

#include "call/aide/BriefAutoAppel.h"
#include "call/aide/ExecuteurIA.h"

#include <QObject>

class Moteur;
class Store;

class GenerateurBriefAuto : public QObject
{
    Q_OBJECT
public:
    GenerateurBriefAuto(ExecuteurIA &ia, Moteur &moteur, Store &store, QObject *parent = nullptr)
        : QObject(parent), m_ia(ia), m_moteur(moteur), m_store(store)
    {
    }

    void generer(const ParametresBriefAuto &parametres, BriefAutoAppel::FinGeneration fin);
    /// The generator as the automatic brief takes it.
    BriefAutoAppel::Generateur fonction();

private:
    ExecuteurIA &m_ia;
    Moteur &m_moteur;
    Store &m_store;
};
