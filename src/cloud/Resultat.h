#pragma once

// The outcome of an asynchronous backend operation, handed to its callback
// once: a value, an ErreurCloud, or the cancellation (which is not an error a
// user sees). `OperationCloud` is the caller's handle to cancel the operation.

#include "cloud/ErreurCloud.h"

#include <functional>
#include <memory>
#include <variant>

struct Annulation
{
    bool operator==(const Annulation &) const = default;
};

/// The value of operations that give nothing back.
struct Rien
{
    bool operator==(const Rien &) const = default;
};

template<typename T>
class Resultat
{
public:
    Resultat(T valeur) : m_contenu(std::move(valeur)) {}
    Resultat(ErreurCloud erreur) : m_contenu(std::move(erreur)) {}
    Resultat(Annulation a) : m_contenu(a) {}

    bool ok() const { return std::holds_alternative<T>(m_contenu); }
    bool annule() const { return std::holds_alternative<Annulation>(m_contenu); }
    const ErreurCloud *erreur() const { return std::get_if<ErreurCloud>(&m_contenu); }
    T &valeur() { return std::get<T>(m_contenu); }
    const T &valeur() const { return std::get<T>(m_contenu); }

    /// The same failure for another value type (an error or a cancellation).
    template<typename U>
    Resultat<U> echec() const
    {
        if (const ErreurCloud *e = erreur())
            return Resultat<U>(*e);
        return Resultat<U>(Annulation{});
    }

private:
    std::variant<T, ErreurCloud, Annulation> m_contenu;
};

template<typename T>
using Rappel = std::function<void(Resultat<T>)>;

/// What an operation does when its caller cancels it: aborts the transfer in
/// flight or, between two transfers, ends at once with the cancellation.
class EtatOperationCloud
{
public:
    virtual ~EtatOperationCloud() = default;
    virtual void annuler() = 0;
};

/// Handle of an operation in progress; empty for an operation that ended at once.
class OperationCloud
{
public:
    OperationCloud() = default;
    explicit OperationCloud(std::weak_ptr<EtatOperationCloud> etat) : m_etat(std::move(etat)) {}
    void annuler() const
    {
        if (auto e = m_etat.lock())
            e->annuler();
    }

private:
    std::weak_ptr<EtatOperationCloud> m_etat;
};
