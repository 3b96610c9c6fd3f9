#pragma once

// Reading a prospect's company web site into text for the company sheet.
// This part holds what needs no network: the address typed by the user made
// into a web address, and the reading used in test mode in place of a fetch.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <optional>

namespace LecteurSite {

/// The site could not be read (or its address was refused).
class Erreur : public std::exception
{
public:
    QString texte() const;
    const char *what() const noexcept override;
};

/// The text of the pages read, each introduced by "PAGE : " and its
/// address, and the addresses in reading order.
struct PagesLues
{
    QString texte;
    QStringList pages;
};

/// A typed address as a web address: trimmed, refused when empty or holding
/// a space, "https://" in front unless it has the web's scheme, and a host
/// holding a dot that neither starts nor ends it; otherwise nothing.
std::optional<QUrl> normaliserAdresse(const QString &saisie);

/// The reading used in test mode: three pages of a made-up company on the
/// given site's host. Throws `Erreur` when the address does not normalise.
PagesLues pagesDemo(const QString &site);

} // namespace LecteurSite
