#pragma once

// Further pieces of row bindings (see CDaoTabulka.h).

#include "db/CDaoTabulka.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace CDaoVazbaRadku {

// An unsigned 16-bit member of a short column in a row binding: written as the column's signed
// number (65535 as -1), read back into the member as it was.
template <class Pruchod, class T> void CisloKratke(Pruchod& p, const char* sloupec, T& cislo)
{
    static_assert(std::is_same_v<std::remove_const_t<T>, quint16>, "an unsigned 16-bit member");
    if constexpr (std::is_const_v<T>)
        p(sloupec, qint16(cislo));
    else
        p(sloupec, cislo);
}

} // namespace CDaoVazbaRadku

// A text that UpdateSloupcu writes cut to the width the schema gives its column.
struct CDaoTextDoSirky
{
    QString text;
};

namespace CDaoVazbaRadku {

template <class Pruchod, class T> void SloupecSloupcu(Pruchod& p, const char* sloupec, T& hodnota)
{
    if constexpr (std::is_same_v<std::remove_const_t<T>, CDaoTextDoSirky>)
        TextDoSirky(p, sloupec, hodnota.text);
    else
        p(sloupec, hodnota);
}

} // namespace CDaoVazbaRadku

// Some columns of a row, written together.
template <class... T> struct CDaoSloupce
{
    std::tuple<T...> hodnoty;
};

namespace CDaoVazbaRadku {

// The column's name, read through a template of its own: clang takes no member of a class-type
// template argument inside a pack expansion.
template <CDaoNazevTabulky Sloupec> constexpr const char* NazevSloupce()
{
    return Sloupec.text;
}

} // namespace CDaoVazbaRadku

template <CDaoNazevTabulky... Sloupce> struct CDaoVazbaSloupcu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            (CDaoVazbaRadku::SloupecSloupcu(p, CDaoVazbaRadku::NazevSloupce<Sloupce>(),
                                            std::get<I>(r.hodnoty)),
             ...);
        }
        (std::make_index_sequence<sizeof...(Sloupce)>());
    }
};

namespace CDaoVazbaRadku {

// The insert (`vlozit`) or the update of a row of these columns, through one statement per
// table and columns.
template <CDaoNazevTabulky Tabulka, CDaoNazevTabulky... Sloupce, class... T>
void ZapisSloupcu(bool vlozit, CDaoZulpasDataZaklad& data, const QVariantList& klic,
                  const T&... hodnoty)
{
    static_assert(sizeof...(Sloupce) == sizeof...(T), "a value for every column");
    using Radek = CDaoSloupce<T...>;
    const auto& tabulka = TabulkaRadku<Radek, CDaoVazbaSloupcu<Sloupce...>, Tabulka>();
    const Radek radek{{hodnoty...}};
    if (vlozit)
        tabulka.Insert(data, klic, radek);
    else
        tabulka.Update(data, klic, radek);
}

} // namespace CDaoVazbaRadku

// The update of the columns, in their order, of the row whose whole key `klic` holds:
// UpdateSloupcu<"BANK_SPOJ", "ucet", "specsymb">(data, {firma, bspoj}, ucet, specsymb). A
// CDaoTextDoSirky value is written cut to its column.
template <CDaoNazevTabulky Tabulka, CDaoNazevTabulky... Sloupce, class... T>
void UpdateSloupcu(CDaoZulpasDataZaklad& data, const QVariantList& klic, const T&... hodnoty)
{
    CDaoVazbaRadku::ZapisSloupcu<Tabulka, Sloupce...>(false, data, klic, hodnoty...);
}

// The insert of a row of these columns in their order, `klic` the leading key columns they do
// not hold: InsertSloupcu<"SESTAVY_UDATA", "kod_data", "rok">(data, {firma, uzivatel}, kod, rok).
template <CDaoNazevTabulky Tabulka, CDaoNazevTabulky... Sloupce, class... T>
void InsertSloupcu(CDaoZulpasDataZaklad& data, const QVariantList& klic, const T&... hodnoty)
{
    CDaoVazbaRadku::ZapisSloupcu<Tabulka, Sloupce...>(true, data, klic, hodnoty...);
}

// The delete of the rows whose leading key columns hold `klic` (one value up to the whole key).
template <CDaoNazevTabulky Tabulka>
void DeletePodleKlice(CDaoZulpasDataZaklad& data, const QVariantList& klic)
{
    TabulkaRadku<CDaoSloupce<>, CDaoVazbaSloupcu<>, Tabulka>().DeletePodle(data, klic);
}

// A new row that the database numbers: the binding's row with its identity column, which the
// insert does not write.
template <class Radek> struct CDaoNovyRadek
{
    qint32 id = 0;
    Radek radek;
};

template <CDaoNazevTabulky Identita, class Vazba> struct CDaoVazbaNovehoRadku
{
    template <class Pruchod, class Novy> void operator()(Pruchod& p, Novy& r) const
    {
        p(Identita.text, r.id);
        Vazba()(p, r.radek);
    }
};

// The insert of a new row of the binding `Vazba` that the database numbers in the identity
// column `Identita`, `klic` the leading key columns before it: the new id, or 0 when the
// database refused the row (the refusal shown, the transaction going on):
// InsertSIdNeboUkaz<"UTVAR", "uutvar_id", VazbaUtvaru>(data, {firma}, hodnoty).
template <CDaoNazevTabulky Tabulka, CDaoNazevTabulky Identita, class Vazba, class Radek>
qint32 InsertSIdNeboUkaz(CDaoZulpasDataZaklad& data, const QVariantList& klic, const Radek& radek)
{
    using Novy = CDaoNovyRadek<Radek>;
    return TabulkaRadku<Novy, CDaoVazbaNovehoRadku<Identita, Vazba>, Tabulka>().InsertSIdNeboUkaz(
        data, klic, Novy{0, radek});
}

// The owner of a new address or bank connection: the employee when `org` is 0, else the
// organisation; the other owner column of the row stays NULL.
struct CDaoVlastnikRadku
{
    qint32 pracovnik = 0;
    qint32 org = 0;
};

// A new row of the binding `Vazba`'s struct with its owner columns.
template <class Radek> struct CDaoRadekVlastnika
{
    CDaoVlastnikRadku vlastnik;
    Radek radek;
};

template <class Vazba> struct CDaoVazbaRadkuVlastnika
{
    template <class Pruchod, class Novy> void operator()(Pruchod& p, Novy& r) const
    {
        const CDaoVlastnikRadku& v = r.vlastnik;
        p("pracovnik_id", v.org == 0 ? QVariant(v.pracovnik) : QVariant());
        p("org_id", v.org != 0 ? QVariant(v.org) : QVariant());
        Vazba()(p, r.radek);
    }
};

// The insert of an owned row that the database numbers (the binding holds the identity
// column): the new id, or 0 when the database refused the row (the refusal shown, the
// transaction going on): InsertSVlastnikem<"ADRESA", VazbaAdresy>(data, firma, {0, org}, a).
template <CDaoNazevTabulky Tabulka, class Vazba, class Radek>
qint32 InsertSVlastnikem(CDaoZulpasDataZaklad& data, qint32 firma, CDaoVlastnikRadku vlastnik,
                         const Radek& radek)
{
    using Novy = CDaoRadekVlastnika<Radek>;
    return TabulkaRadku<Novy, CDaoVazbaRadkuVlastnika<Vazba>, Tabulka>().InsertSIdNeboUkaz(
        data, {firma}, Novy{vlastnik, radek});
}
