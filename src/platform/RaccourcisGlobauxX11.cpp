#include "platform/RaccourcisGlobauxX11.h"

#include "platform/Journal.h"

#include <QGuiApplication>
#include <QKeySequence>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <mutex>

namespace {

// X counts Caps Lock and Num Lock as modifiers: a shortcut is grabbed with
// each of their combinations so that it works whatever their state.
constexpr uint16_t variantesVerrous[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                         XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr uint16_t modificateursSignifiants =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

void direAbsence(const QString &plateforme)
{
    static std::once_flag dit;
    std::call_once(dit, [&plateforme] {
        if (plateforme.startsWith(QLatin1String("wayland")))
            qCInfo(lcPlateforme) << "Raccourcis globaux absents : Wayland ne les permet pas aux applications.";
        else
            qCInfo(lcPlateforme).noquote()
                << QStringLiteral("Raccourcis globaux absents : la plateforme « %1 » n'a pas de clavier X11.")
                       .arg(plateforme);
    });
}

} // namespace

RaccourcisGlobauxX11::RaccourcisGlobauxX11(QObject *parent)
    : RaccourcisGlobaux(parent)
{
    const QString plateforme = QGuiApplication::platformName();
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (plateforme != QLatin1String("xcb") || !x11 || !x11->connection()) {
        direAbsence(plateforme);
        return;
    }
    m_connexion = x11->connection();
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connexion)); it.rem;
         xcb_screen_next(&it))
        m_racines.append(it.data->root);
    qGuiApp->installNativeEventFilter(this);
}

RaccourcisGlobauxX11::~RaccourcisGlobauxX11()
{
    if (!m_connexion)
        return;
    retirerTout();
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

uint16_t RaccourcisGlobauxX11::masqueX11(Qt::KeyboardModifiers modificateurs)
{
    uint16_t masque = 0;
    if (modificateurs & Qt::ShiftModifier)
        masque |= XCB_MOD_MASK_SHIFT;
    if (modificateurs & Qt::ControlModifier)
        masque |= XCB_MOD_MASK_CONTROL;
    if (modificateurs & Qt::AltModifier)
        masque |= XCB_MOD_MASK_1;
    if (modificateurs & Qt::MetaModifier)
        masque |= XCB_MOD_MASK_4;
    return masque;
}

uint32_t RaccourcisGlobauxX11::symboleX11(Qt::Key touche)
{
    // Qt and X share the Latin-1 codes of printable keys; X names letters by
    // their lower-case symbol.
    if (touche >= Qt::Key_A && touche <= Qt::Key_Z)
        return uint32_t(touche) - Qt::Key_A + 'a';
    if (touche >= Qt::Key_Space && touche <= Qt::Key_AsciiTilde)
        return uint32_t(touche);
    return 0;
}

QList<RaccourciGlobal> RaccourcisGlobauxX11::enregistrer(const QList<RaccourciGlobal> &raccourcis)
{
    QList<RaccourciGlobal> tenus;
    if (!m_connexion)
        return tenus;
    xcb_key_symbols_t *symboles = xcb_key_symbols_alloc(m_connexion);
    for (const RaccourciGlobal &r : raccourcis) {
        const uint32_t symbole = symboleX11(r.combinaison.key());
        xcb_keycode_t *codes = symbole ? xcb_key_symbols_get_keycode(symboles, symbole) : nullptr;
        const uint8_t code = codes ? codes[0] : 0;
        std::free(codes);
        const uint16_t masque = masqueX11(r.combinaison.keyboardModifiers());
        if (code == 0 || !saisir(code, masque)) {
            qCInfo(lcPlateforme).noquote()
                << QStringLiteral("Raccourci global %1 indisponible (pris par une autre application ?).")
                       .arg(QKeySequence(r.combinaison).toString());
            continue;
        }
        m_prises.append({code, masque, r.action});
        tenus.append(r);
    }
    xcb_key_symbols_free(symboles);
    xcb_flush(m_connexion);
    return tenus;
}

bool RaccourcisGlobauxX11::saisir(uint8_t codeTouche, uint16_t masque)
{
    bool principal = true;
    for (const xcb_window_t racine : std::as_const(m_racines)) {
        for (const uint16_t verrous : variantesVerrous) {
            const xcb_void_cookie_t cookie =
                xcb_grab_key_checked(m_connexion, 1, racine, masque | verrous, codeTouche,
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t *erreur = xcb_request_check(m_connexion, cookie)) {
                std::free(erreur);
                // Without the plain combination the shortcut does not exist;
                // a missing lock variant only matters with that lock on.
                if (verrous == 0)
                    principal = false;
            }
        }
    }
    if (!principal)
        relacher(codeTouche, masque);
    return principal;
}

void RaccourcisGlobauxX11::relacher(uint8_t codeTouche, uint16_t masque)
{
    for (const xcb_window_t racine : std::as_const(m_racines)) {
        for (const uint16_t verrous : variantesVerrous)
            xcb_ungrab_key(m_connexion, codeTouche, racine, masque | verrous);
    }
}

void RaccourcisGlobauxX11::retirerTout()
{
    if (!m_connexion)
        return;
    for (const Prise &p : std::as_const(m_prises))
        relacher(p.codeTouche, p.masque);
    m_prises.clear();
    xcb_flush(m_connexion);
}

bool RaccourcisGlobauxX11::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t" || m_prises.isEmpty())
        return false;
    auto *evenement = static_cast<xcb_generic_event_t *>(message);
    if ((evenement->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *appui = reinterpret_cast<xcb_key_press_event_t *>(evenement);
    const uint16_t masque = appui->state & modificateursSignifiants;
    for (const Prise &p : std::as_const(m_prises)) {
        if (p.codeTouche == appui->detail && p.masque == masque) {
            // Answer the event now; the action runs on the next turn.
            const quint32 action = p.action;
            QMetaObject::invokeMethod(this, [this, action] { emit raccourciPresse(action); }, Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}
