#pragma once

// Global shortcuts on X11: each combination is grabbed on the root windows
// (also with Caps Lock and Num Lock on, which X counts as modifiers), and key
// presses are caught in Qt's native event filter. Wayland gives applications
// no global shortcuts and offscreen runs have no keyboard: there the
// shortcuts are absent, which the log says once.

#include "platform/RaccourcisGlobaux.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

class RaccourcisGlobauxX11 : public RaccourcisGlobaux, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit RaccourcisGlobauxX11(QObject *parent = nullptr);
    ~RaccourcisGlobauxX11() override;

    bool disponible() const override { return m_connexion != nullptr; }
    QList<RaccourciGlobal> enregistrer(const QList<RaccourciGlobal> &raccourcis) override;
    void retirerTout() override;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *resultat) override;

    /// The X modifier mask of Qt modifiers (Shift, Control, Mod1 for Alt, Mod4
    /// for Meta).
    static uint16_t masqueX11(Qt::KeyboardModifiers modificateurs);
    /// The X key symbol of a Qt key (letters in lower case), 0 when unknown.
    static uint32_t symboleX11(Qt::Key touche);

private:
    struct Prise {
        uint8_t codeTouche;
        uint16_t masque;
        quint32 action;
    };
    bool saisir(uint8_t codeTouche, uint16_t masque);
    void relacher(uint8_t codeTouche, uint16_t masque);

    xcb_connection_t *m_connexion = nullptr;
    QList<uint32_t> m_racines;
    QList<Prise> m_prises;
};
