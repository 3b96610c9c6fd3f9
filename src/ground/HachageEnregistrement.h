#pragma once

// Hashing of records, consistent with their field-by-field equality: equal
// records write the same JSON bytes (fields in declaration order, whole
// numbers as digits, dictionaries and free JSON with sorted keys), so the hash
// of those bytes combines every field, in order.

#include "ground/EcrivainJSON.h"

#include <QHashFunctions>

#include <concepts>

template<typename T>
concept EnregistrementHachable = requires(const T &r, EcrivainJSON &e) {
    r.versJSON(e);
    { r == r } -> std::convertible_to<bool>;
};

template<EnregistrementHachable T>
size_t qHash(const T &enregistrement, size_t seed)
{
    EcrivainJSON e;
    enregistrement.versJSON(e);
    const std::string &octets = e.resultat();
    return qHashBits(octets.data(), octets.size(), seed);
}
