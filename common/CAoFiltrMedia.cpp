/*
 * Decides whether a payment belongs to a collecting medium and passes the filter's row to the
 * store. IsPlatbaShodna first tests the payment group and the organisation ids, which apply to
 * every way of payment, and then matches either two texts or the bank details. The way and the
 * inverted switches share the one number zpusob, so each test masks out its own bits. The database
 * methods call BeginTrans before they write and do not end the transaction themselves.
 */
#include "common/CAoFiltrMedia.h"

#include "common/CAoFiltrPlatba.h"
#include "common/CAoMediaStore.h"
#include "common/CisloUctu.h"
#include "common/FiltrShoda.h"
#include "common/Poradi.h"

namespace {

// Separates the way of payment from the switches above it: a zpusob of 0x4003 gives 3, payment to
// an account, with the switch 0x4000 set.
constexpr qint32 kMaskaZpusobu = 0x0F;

// The box of the filter form that admits each payment group.
constexpr BityBoxu kBityBoxu{
    CAoFiltrMedia::kBezOstatnichSrazek, CAoFiltrMedia::kBezPenzFondu,    CAoFiltrMedia::kBezZaloh,
    CAoFiltrMedia::kBezOdvodu,          CAoFiltrMedia::kBezZivPojisteni, CAoFiltrMedia::kBezExekuci,
    CAoFiltrMedia::kBezVyzivneho,       CAoFiltrMedia::kBezSporeni,      CAoFiltrMedia::kBezPujcek,
    CAoFiltrMedia::kBezVyplat,
};

bool JeOrganizaceShodna(qint32 filtr, qint32 polozka)
{
    // A filter id of 0 restricts nothing; a filter id of 7 admits only items with id 7, not those
    // with 0.
    return filtr == 0 || filtr == polozka;
}

} // namespace

CAoFiltrMedia::CAoFiltrMedia(qint32 filtr_id, qint32 smedium_id, qint32 zpusob,
                             const QString& cislo_uctu, const QString& varsymb,
                             const QString& konsymb, const QString& specsymb, const QString& popis,
                             const QString& cislo_pobocky, qint32 filtr_utvar, qint32 filtr_zdr,
                             qint32 filtr_divize, qint32 filtr_str, qint32 filtr_cin,
                             qint32 filtr_zak, quint16 cislo)
    : cislo(cislo), filtr_id(filtr_id), smedium_id(smedium_id)
{
    // SetHodnoty does not touch the filter id, the medium id or the number, so the initialisers
    // above have to set them.
    SetHodnoty(zpusob, cislo_uctu, varsymb, konsymb, specsymb, popis, cislo_pobocky, filtr_utvar,
               filtr_zdr, filtr_divize, filtr_str, filtr_cin, filtr_zak);
}

bool CAoFiltrMedia::IsEqual(const CAoFiltrMedia& other) const
{
    // Adds the medium and the six organisation ids to the comparison shared with the payment media
    // filters. filtr_zdr counts here although it plays no part in matching payments.
    return IsSpolecneShodne(*this, other) && smedium_id == other.smedium_id &&
           filtr_utvar == other.filtr_utvar && filtr_zdr == other.filtr_zdr &&
           filtr_divize == other.filtr_divize && filtr_str == other.filtr_str &&
           filtr_cin == other.filtr_cin && filtr_zak == other.filtr_zak;
}

void CAoFiltrMedia::Ocisluj(const CAoFiltrMedia* posledni)
{
    // The last filter may be null, as with an empty list; the null is handed on in place of its
    // number.
    cislo = DalsiPoradi(cislo, posledni ? &posledni->cislo : nullptr);
}

void CAoFiltrMedia::SetHodnoty(qint32 zpusob, const QString& cislo_uctu, const QString& varsymb,
                               const QString& konsymb, const QString& specsymb,
                               const QString& popis, const QString& cislo_pobocky,
                               qint32 filtr_utvar, qint32 filtr_zdr, qint32 filtr_divize,
                               qint32 filtr_str, qint32 filtr_cin, qint32 filtr_zak)
{
    SetSpolecneHodnoty(*this, zpusob, cislo_uctu, varsymb, konsymb, specsymb, popis, cislo_pobocky);
    // The parameters hide the members of the same name; without this-> each line would assign a
    // parameter to itself.
    this->filtr_utvar = filtr_utvar;
    this->filtr_zdr = filtr_zdr;
    this->filtr_divize = filtr_divize;
    this->filtr_str = filtr_str;
    this->filtr_cin = filtr_cin;
    this->filtr_zak = filtr_zak;
}

QString CAoFiltrMedia::FormatUcet() const
{
    return FormatVzorUctu(cislo_uctu);
}

QString CAoFiltrMedia::FormatZpusob() const
{
    // The switches must be masked off first, or a filter with one cleared box would match no case
    // and be shown as cash.
    switch (zpusob & kMaskaZpusobu) {
    case kNaAdresu:
        return QStringLiteral("Na adresu");
    case kNaUcet:
        return QStringLiteral("Na bankovní účet");
    default:
        return QStringLiteral("Hotově");
    }
}

bool CAoFiltrMedia::IsKodPovolen(const CAoFiltrPlatba& platba) const
{
    // A code that no box names is admitted by none.
    const SkupinaPlatby skupina =
        GetSkupinaPlatby(platba.kod, platba.vypocet, true, SkupinaPlatby::Zadna);
    // A set bit refuses the group: with 0x2000 in zpusob the kBezVyplat group is not taken. A bit
    // of 0 needs its own test, because zpusob & 0 is 0 and would otherwise admit the payment.
    const qint32 bit = GetBitBoxu(skupina, kBityBoxu);
    return bit != 0 && (zpusob & bit) == 0;
}

bool CAoFiltrMedia::IsOrganizaceShodna(const CAoFiltrPlatba& platba) const
{
    // The source (filtr_zdr) is kept with the filter but not compared.
    return JeOrganizaceShodna(filtr_utvar, platba.utvar_id) &&
           JeOrganizaceShodna(filtr_divize, platba.divize_id) &&
           JeOrganizaceShodna(filtr_str, platba.stred_id) &&
           JeOrganizaceShodna(filtr_cin, platba.cinn_id) &&
           JeOrganizaceShodna(filtr_zak, platba.zakaz_id);
}

bool CAoFiltrMedia::IsBankaShodna(const CAoFiltrPlatba& platba) const
{
    // While this switch is clear, the payment's bank must equal the medium's. Only the payment's
    // code goes through DoplnUstav, so ustav_media has to arrive in the same completed form.
    const bool jenBankaMedia = (zpusob & kNejenBankaSbernehoUctu) == 0;
    if (jenBankaMedia && DoplnUstav(platba.ustav) != platba.ustav_media)
        return false;
    if (!IsSymbolyShodne(varsymb, konsymb, specsymb, platba))
        return false;
    // The account kind matters only for a type 1 medium restricted to its own bank; -1 is the
    // result that refuses the payment.
    if (platba.medium_typ1 && jenBankaMedia && GetDruhUctu(platba.cislo_uctu) == -1)
        return false;
    // Differing debit accounts refuse the payment only if the medium asks for agreement and the
    // filter has not switched that test off.
    if ((zpusob & kBezShodyDebetu) == 0 && platba.medium_shodny_debet && !platba.debet_shodny)
        return false;
    return IsVzorUctuShodny(cislo_uctu, platba.predcisli, platba.cislo_uctu);
}

bool CAoFiltrMedia::IsPlatbaShodna(const CAoFiltrPlatba& platba) const
{
    if (!IsKodPovolen(platba) || !IsOrganizaceShodna(platba))
        return false;
    const int druh = platba.druh_platby;
    switch (zpusob & kMaskaZpusobu) {
    case kHotove:
        // Outside bank payments the symbol fields serve as patterns for other data: konsymb is
        // matched with the unit's accounting code and varsymb with the component's mnemonic code.
        // The filter's account pattern and specsymb are not looked at.
        return druh == 0 && IsFiltrTextShodny(konsymb, platba.ucetni_kod_utvaru) &&
               IsFiltrTextShodny(varsymb, platba.mnemo_kod);
    case kNaAdresu:
        return (druh == 1 || druh == 2 || druh == 4 || druh == 6) &&
               IsFiltrTextShodny(konsymb, platba.ucetni_kod_utvaru) &&
               IsFiltrTextShodny(varsymb, platba.mnemo_kod);
    case kNaUcet:
        // Only here do the symbols have their banking meaning, together with the bank, debit and
        // account tests.
        return (druh == 3 || druh == 5) && IsBankaShodna(platba);
    default:
        return false;
    }
}

qint32 CAoFiltrMedia::DbInsert(CAoMediaStore& store, qint32 medium)
{
    // This must precede the insert, because the row is written from this object. A medium already
    // set wins over the argument, and an adopted one stays in the object afterwards.
    if (smedium_id == 0)
        smedium_id = medium;
    store.BeginTrans();
    return store.InsertFiltrMedia(store.GetFirmaId(), *this);
}

void CAoFiltrMedia::DbUpdate(CAoMediaStore& store, const CAoFiltrMedia& predchozi) const
{
    // The earlier state travels with the new one, so a caller has to keep a copy of the filter
    // from before the edit.
    store.BeginTrans();
    store.UpdateFiltrMedia(store.GetFirmaId(), predchozi, *this);
}

void CAoFiltrMedia::DbDelete(CAoMediaStore& store) const
{
    store.BeginTrans();
    store.DeleteFiltrMedia(store.GetFirmaId(), *this);
}
