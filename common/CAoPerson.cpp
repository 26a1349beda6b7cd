/*
 * Fills, resets, compares and formats the further personal data of one employee. The long
 * constructor puts the note, e-mail, further text and saved flag in place itself and hands the
 * rest to Set, which can later replace its own fields without touching those four. IsEqual
 * compares the whole record, saved flag included. The two Format methods turn codes into text, one
 * through the data cache and one through the string table.
 */
#include "common/CAoPerson.h"

#include "common/CAoDataCache.h"
#include "platform/StringTable.h"

namespace {

constexpr int kTextPrvnihoTypuTelefonu = 11755; // kinds 1 to 7 are 11755 to 11761

} // namespace

CAoPerson::CAoPerson(quint16 osd_vzdel_kod, quint16 osd_oborv_kod, const QString& osd_jkov,
                     quint8 osd_skup_ridic, const QString& osd_telefon1, quint8 osd_telefon1_typ,
                     const QString& osd_telefon2, quint8 osd_telefon2_typ, quint8 osd_vojak,
                     bool prech_adr_eldp, qint32 prech_adr, const QString& osdata,
                     const QString& poznamka, const QString& pracemail, const QString& praccertp,
                     const QString& predchozi, bool ulozeno)
    : ulozeno(ulozeno), poznamka(poznamka), pracemail(pracemail), praccertp(praccertp)
{
    Set(osd_vzdel_kod, osd_oborv_kod, osd_jkov, osd_skup_ridic, osd_telefon1, osd_telefon1_typ,
        osd_telefon2, osd_telefon2_typ, osd_vojak, prech_adr_eldp, prech_adr, osdata, predchozi);
}

// Assigns a default-built record, so the member initializers in the class alone define what empty
// means: the two code-list fields go back to 3584 and 4096, not to 0.
void CAoPerson::Clear()
{
    *this = CAoPerson();
}

bool CAoPerson::IsEqual(const CAoPerson& other) const
{
    // Two records that differ just in `ulozeno` count as different. A null and an empty QString
    // compare equal. A field added to the class has to be added here too, or its changes go
    // unseen.
    return ulozeno == other.ulozeno && osd_vzdel_kod == other.osd_vzdel_kod &&
           osd_oborv_kod == other.osd_oborv_kod && osd_jkov == other.osd_jkov &&
           osd_skup_ridic == other.osd_skup_ridic && osd_telefon1 == other.osd_telefon1 &&
           osd_telefon1_typ == other.osd_telefon1_typ && osd_telefon2 == other.osd_telefon2 &&
           osd_telefon2_typ == other.osd_telefon2_typ && osd_vojak == other.osd_vojak &&
           prech_adr_eldp == other.prech_adr_eldp && prech_adr == other.prech_adr &&
           predchozi == other.predchozi && osdata == other.osdata && poznamka == other.poznamka &&
           pracemail == other.pracemail && praccertp == other.praccertp;
}

void CAoPerson::Set(quint16 osd_vzdel_kod, quint16 osd_oborv_kod, const QString& osd_jkov,
                    quint8 osd_skup_ridic, const QString& osd_telefon1, quint8 osd_telefon1_typ,
                    const QString& osd_telefon2, quint8 osd_telefon2_typ, quint8 osd_vojak,
                    bool prech_adr_eldp, qint32 prech_adr, const QString& osdata,
                    const QString& predchozi)
{
    // The parameters hide the fields of the same name, so `this->` is needed: without it a number
    // would be assigned to itself and the field would keep its old value.
    this->osd_vzdel_kod = osd_vzdel_kod;
    this->osd_oborv_kod = osd_oborv_kod;
    this->osd_jkov = osd_jkov;
    this->osd_skup_ridic = osd_skup_ridic;
    this->osd_telefon1 = osd_telefon1;
    this->osd_telefon1_typ = osd_telefon1_typ;
    this->osd_telefon2 = osd_telefon2;
    this->osd_telefon2_typ = osd_telefon2_typ;
    this->osd_vojak = osd_vojak;
    this->prech_adr_eldp = prech_adr_eldp;
    this->prech_adr = prech_adr;
    this->osdata = osdata;
    this->predchozi = predchozi;
}

void CAoPerson::SetPoznamka(const QString& text, bool pridat)
{
    if (pridat)
        poznamka += text;
    else
        poznamka = text;
}

// Rebuilds the whole mask, so a group passed as false is cleared, not kept. With a, b and e true
// the result is 1 | 2 | 16 = 19.
quint8 CAoPerson::SetSkupRidic(bool a, bool b, bool c, bool d, bool e, bool t)
{
    osd_skup_ridic = static_cast<quint8>((a ? kSkupA : 0) | (b ? kSkupB : 0) | (c ? kSkupC : 0) |
                                         (d ? kSkupD : 0) | (e ? kSkupE : 0) | (t ? kSkupT : 0));
    return osd_skup_ridic;
}

QString CAoPerson::FormatVzdelani(const CAoDataCache& cache, int kod) const
{
    // -1 lies outside the range of a quint16 code, so it can stand for the record's own without
    // shadowing a real code, 0 included.
    return cache.GetUzivCiselnikText(kod == -1 ? osd_vzdel_kod : kod);
}

QString CAoPerson::FormatTypTelefonu(int typ)
{
    // Type 0, the default of both phone fields, ends here with an empty text; the subtraction
    // below would otherwise reach the string before the first kind.
    if (typ < 1 || typ > 7)
        return {};
    // Type 3 gives 11755 + 3 - 1 = 11757.
    return platform::tr(kTextPrvnihoTypuTelefonu + typ - 1);
}
