/*
 * Decides whether a bank payment belongs to a payment medium and passes the filter's row to the
 * store. IsPlatbaShodna requires the priority, the payment group, the kind of payment, the bank,
 * the symbols and the account pattern all to agree, and stops at the first that does not. zpusob
 * holds the priority code in its low 16 bits and the inverted switches above them, so neither part
 * may be read without masking. As with the collecting media, writes follow BeginTrans and the
 * transaction is not ended here.
 */
#include "common/CAoFiltrPMedia.h"

#include "common/CAoFiltrPlatba.h"
#include "common/CAoMediaStore.h"
#include "common/FiltrShoda.h"
#include "common/Poradi.h"
#include "platform/StringTable.h"

namespace {

// The text ids run downwards: code 0 uses 6952 and code 15 uses 6937.
constexpr int kTextPrioritaFirma = 6952; // 6952 - c names priority code c

// The box of the filter form that admits each payment group.
constexpr BityBoxu kBityBoxuPMedia{
    CAoFiltrPMedia::kBezOstatnichSrazek, CAoFiltrPMedia::kBezPenzFondu,
    CAoFiltrPMedia::kBezZaloh,           CAoFiltrPMedia::kBezOdvodu,
    CAoFiltrPMedia::kBezZivPojisteni,    CAoFiltrPMedia::kBezExekuci,
    CAoFiltrPMedia::kBezVyzivneho,       CAoFiltrPMedia::kBezSporeni,
    CAoFiltrPMedia::kBezPujcek,          CAoFiltrPMedia::kBezVyplat,
};

} // namespace

CAoFiltrPMedia::CAoFiltrPMedia(qint32 filtr_id, qint32 pmedium_id, qint32 zpusob,
                               const QString& cislo_uctu, const QString& varsymb,
                               const QString& konsymb, const QString& specsymb,
                               const QString& popis, const QString& cislo_pobocky, quint16 cislo)
    : cislo(cislo), filtr_id(filtr_id), pmedium_id(pmedium_id)
{
    // Sets only the editable values; the ids and the number come from the initialisers above.
    SetHodnoty(zpusob, cislo_uctu, varsymb, konsymb, specsymb, popis, cislo_pobocky);
}

bool CAoFiltrPMedia::IsEqual(const CAoFiltrPMedia& other) const
{
    // The medium is compared besides the shared values, so equal conditions under two different
    // media are not equal filters.
    return IsSpolecneShodne(*this, other) && pmedium_id == other.pmedium_id;
}

void CAoFiltrPMedia::Ocisluj(const CAoFiltrPMedia* posledni)
{
    // A null last filter is allowed and is handed on as a null number.
    cislo = DalsiPoradi(cislo, posledni ? &posledni->cislo : nullptr);
}

void CAoFiltrPMedia::SetHodnoty(qint32 zpusob, const QString& cislo_uctu, const QString& varsymb,
                                const QString& konsymb, const QString& specsymb,
                                const QString& popis, const QString& cislo_pobocky)
{
    SetSpolecneHodnoty(*this, zpusob, cislo_uctu, varsymb, konsymb, specsymb, popis, cislo_pobocky);
}

QString CAoFiltrPMedia::FormatUcet() const
{
    return FormatVzorUctu(cislo_uctu);
}

QString CAoFiltrPMedia::FormatPriorita() const
{
    const int priorita = GetPriorita();
    // The code for any priority, 100, lies outside the named range and has its own text. Codes
    // from 16 up, other than 100, give an empty string.
    if (priorita == kPrioritaNezadana)
        return QStringLiteral("<nezadáno>");
    if (priorita >= 0 && priorita <= 15)
        return platform::tr(kTextPrioritaFirma - priorita);
    return {};
}

bool CAoFiltrPMedia::IsKodPovolen(const CAoFiltrPlatba& platba) const
{
    // Payment media place every code that no box names as a remittance.
    const SkupinaPlatby skupina =
        GetSkupinaPlatby(platba.kod, platba.vypocet, false, SkupinaPlatby::Odvody);
    // No separate test for a missing box is made, since unnamed codes fall into the Odvody group.
    // Setting kBezOdvodu therefore refuses those codes as well.
    return (zpusob & GetBitBoxu(skupina, kBityBoxuPMedia)) == 0;
}

bool CAoFiltrPMedia::IsPlatbaShodna(const CAoFiltrPlatba& platba) const
{
    const int priorita = GetPriorita();
    // Unless the filter leaves it open, the priority must match exactly: a zpusob of 0x10005 takes
    // only priority 5, and its bit 0x10000 is left to IsKodPovolen.
    if (priorita != kPrioritaNezadana && priorita != platba.priorita)
        return false;
    if (!IsKodPovolen(platba))
        return false;
    const int druh = platba.druh_platby;
    // Only bank payments (3 and 5) and payment orders (100) can go on; cash and postal kinds are
    // refused whatever the filter says.
    if (druh != 3 && druh != 5 && druh != 100)
        return false;
    // An empty bank code admits every bank. The payment's code is completed before the comparison
    // but the filter's is not, so the filter must hold the completed form.
    if (!cislo_pobocky.isEmpty() && cislo_pobocky != DoplnUstav(platba.ustav))
        return false;
    return IsSymbolyShodne(varsymb, konsymb, specsymb, platba) &&
           IsVzorUctuShodny(cislo_uctu, platba.predcisli, platba.cislo_uctu);
}

qint32 CAoFiltrPMedia::DbInsert(CAoMediaStore& store, qint32 medium)
{
    // The medium has to be set before the row is written from this object; one that is already set
    // is kept.
    if (pmedium_id == 0)
        pmedium_id = medium;
    store.BeginTrans();
    return store.InsertFiltrPMedia(store.GetFirmaId(), *this);
}

void CAoFiltrPMedia::DbUpdate(CAoMediaStore& store, const CAoFiltrPMedia& predchozi) const
{
    // The transaction call comes before the write, in the same order as in DbInsert and DbDelete.
    store.BeginTrans();
    store.UpdateFiltrPMedia(store.GetFirmaId(), predchozi, *this);
}

void CAoFiltrPMedia::DbDelete(CAoMediaStore& store) const
{
    store.BeginTrans();
    store.DeleteFiltrPMedia(store.GetFirmaId(), *this);
}
