#pragma once

// The compact picker of one option among a list: the title it shows for the
// selected value, and the rule of a pick (the owner hears of it only when the
// picked option differs from the selection). It never changes the selection itself.

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ControleurChoixListe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The `id` of the selected option.
    Q_PROPERTY(QString valeur MEMBER m_valeur NOTIFY change)
    /// The options, in display order: objects with `id`, `titre` and `detail`.
    Q_PROPERTY(QVariantList options MEMBER m_options NOTIFY change)
    /// The selected option's title, or the value itself when no option has it.
    Q_PROPERTY(QString titre READ titre NOTIFY change)

public:
    using QObject::QObject;
    QString titre() const;

    /// A row was picked: `choix` is announced only when `id` is not the selection.
    Q_INVOKABLE void choisir(const QString &id);

Q_SIGNALS:
    void change();
    void choix(const QString &id);

private:
    QString m_valeur;
    QVariantList m_options;
};

/// The interface-language picker: what the pill shows for the owner's choice
/// ("auto", "fr" or "en"), its help text and the rule of a pick.
class ControleurLangue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString choix MEMBER m_choix NOTIFY change)
    /// "fr" or "en": the language the pill shows.
    Q_PROPERTY(QString langue READ langue NOTIFY change)
    Q_PROPERTY(QString nomLangue READ nomLangue NOTIFY change)
    Q_PROPERTY(bool automatique READ automatique NOTIFY change)
    Q_PROPERTY(QString aide READ aide NOTIFY change)
    Q_PROPERTY(QString texteAutomatique READ texteAutomatique CONSTANT)
    Q_PROPERTY(QString texteLangueSysteme READ texteLangueSysteme CONSTANT)

public:
    using QObject::QObject;

    /// "fr" and "en" as they are; "auto" gives what the system would choose
    /// when this run was started with a forced language, else this run's language.
    static QString langueDuChoix(const QString &choix);
    /// "English" for "en", "Français" otherwise.
    Q_INVOKABLE static QString nomDe(const QString &langue);

    QString langue() const { return langueDuChoix(m_choix); }
    QString nomLangue() const { return nomDe(langue()); }
    bool automatique() const { return m_choix == QLatin1String("auto"); }
    QString aide() const;
    QString texteAutomatique() const;
    QString texteLangueSysteme() const;

    /// A row was picked: `choixModifie` only when it differs from the current choice.
    Q_INVOKABLE void choisir(const QString &choix);

Q_SIGNALS:
    void change();
    void choixModifie(const QString &choix);

private:
    QString m_choix = QStringLiteral("auto");
};
