#pragma once

// The named colours of the application, as 0xRRGGBB sRGB values. The views
// read them through the `Theme` singleton; C++ code that derives a look (the
// button bodies, chips, scores) uses these constants directly.

#include <QColor>

namespace couleurs {
inline constexpr quint32 texte = 0x0A0B0F; ///< primary text
inline constexpr quint32 texte2 = 0x454B57; ///< secondary text
inline constexpr quint32 texte3 = 0x6B7280; ///< tertiary text
inline constexpr quint32 indice = 0x8A90A0; ///< muted captions, hints, placeholders
inline constexpr quint32 fondFeuille = 0xFFFFFF; ///< sheets and dialogs
inline constexpr quint32 surface = 0xFFFFFF; ///< cards, fields, rows
inline constexpr quint32 fondBarreLaterale = 0xFFFFFF; ///< sidebar
inline constexpr quint32 fondDoux = 0xF7F8FB; ///< soft neutral fill
inline constexpr quint32 survolLigne = 0xF8F9FC; ///< row under the pointer
inline constexpr quint32 survol = 0xEEF0F5; ///< chip under the pointer
inline constexpr quint32 piste = 0xEEF0F5; ///< track of rings and bars
inline constexpr quint32 filet = 0xE6E9F0; ///< hairline
inline constexpr quint32 filetBarreLaterale = 0xE8EBF1; ///< sidebar separators
inline constexpr quint32 filetFort = 0xD9DEE7; ///< strong border
inline constexpr quint32 filetAppuye = 0xC4CBD7; ///< pressed border
inline constexpr quint32 accent = 0x0044FF; ///< accent
inline constexpr quint32 accentClair = 0x5983F8; ///< end of the accent gradient
inline constexpr quint32 accentFonce = 0x0036CC; ///< accent text
inline constexpr quint32 fondAccent = 0xEEF3FF; ///< soft accent fill
inline constexpr quint32 fondAccentAppuye = 0xE2EAFF; ///< soft accent fill pressed
inline constexpr quint32 fondAccentLeger = 0xFAFBFF; ///< very light accent
inline constexpr quint32 filetAccent = 0xC9D6FF; ///< accent border
inline constexpr quint32 vert = 0x0E9F6E; ///< success
inline constexpr quint32 fondVert = 0xE9F7F0; ///< success fill
inline constexpr quint32 vertTexte = 0x0A7A54; ///< success text
inline constexpr quint32 ambre = 0xD48A10; ///< warning
inline constexpr quint32 fondAmbre = 0xFFF6E5; ///< warning fill
inline constexpr quint32 ambreTexte = 0x8F5A00; ///< warning text
inline constexpr quint32 rouge = 0xD93F3F; ///< danger
inline constexpr quint32 fondRouge = 0xFDEFEF; ///< danger fill
inline constexpr quint32 rougeTexte = 0xB23131; ///< danger text/// Score colours, distinct from `vert`, `ambre` and `rouge`.
inline constexpr quint32 scoreBon = 0x1FAE7C;
inline constexpr quint32 scoreMoyen = 0xE9A23B;
inline constexpr quint32 scoreFaible = 0xE45C5C;
} // namespace couleurs

/// The colour of a 0xRRGGBB value, at the given opacity.
inline QColor couleurRvb(quint32 rvb, qreal opacite = 1.0)
{
    QColor c = QColor::fromRgb((rvb >> 16) & 0xFF, (rvb >> 8) & 0xFF, rvb & 0xFF);
    c.setAlphaF(float(opacite));
    return c;
}
