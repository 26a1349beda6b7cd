/*
 * Edits one fee row and writes it straight into the scale that the caller holds. InitNew prepares
 * a row to be inserted, InitFromRadek takes an existing one to be changed in place, and m_radek
 * decides between the two in Validate and Save. A row's kind is not stored as such: it follows
 * from which of its two amounts is filled.
 */
#include "forms/CBoKPoplatekWiz.h"

#include "common/Datum.h"
#include "common/Money.h"
#include "forms/CAoKontrolaPrvek.h"
#include "platform/StringTable.h"

CBoKPoplatekWiz::CBoKPoplatekWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    SetDefaults();
}

void CBoKPoplatekWiz::SetDefaults()
{
    m_sazebnik = nullptr;
    m_platnostOd = InitDatumNull();
    m_radek = nullptr;
    m_medium = 0;
    m_existujeDalsi = 0;
    m_druh = kDruhDo;
    m_castka = 0;
    m_sazba = 0;
}

int CBoKPoplatekWiz::ClearResults()
{
    SetDefaults();
    return 0;
}

void CBoKPoplatekWiz::InitNew(qint32 platnostOd, Sazebnik* sazebnik, qint32 medium)
{
    m_sazebnik = sazebnik;
    m_medium = medium;
    SetDatumFromInt(m_platnostOd, platnostOd);
    // The scale and the date must be set before this, because ExistujeDalsi reads both.
    m_existujeDalsi = ExistujeDalsi() ? 1 : 0;
}

void CBoKPoplatekWiz::InitFromRadek(CAoPoplatek* radek)
{
    m_radek = radek;
    if (!radek)
        return;
    // The rate is kept in hundredths: 250 is edited as 2.5, and Save multiplies it back.
    m_sazba = radek->sazba / 100.0;
    if (radek->castka_do != 0) {
        m_druh = kDruhDo;
        m_castka = radek->castka_do;
    } else {
        m_druh = kDruhDalsi;
        m_castka = radek->castka_dalsi;
    }
    m_platnostOd = radek->platnost_od;
}

bool CBoKPoplatekWiz::ExistujeDalsi() const
{
    if (!m_sazebnik)
        return false;
    for (const CAoPoplatek& p : *m_sazebnik) {
        // A zero castka_do marks the row for further amounts; rows with another validity start are
        // ignored.
        if (!IsDatumNotEqual(p.platnost_od, m_platnostOd) && p.castka_do == 0)
            return true;
    }
    return false;
}

bool CBoKPoplatekWiz::ExistujeCastka(qint32 castka) const
{
    if (!m_sazebnik)
        return false;
    for (const CAoPoplatek& p : *m_sazebnik) {
        if (!IsDatumNotEqual(p.platnost_od, m_platnostOd) && p.castka_do == castka)
            return true;
    }
    return false;
}

int CBoKPoplatekWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // Duplicates are looked for only with a new row, since an existing one would find itself in
    // the scale.
    if (IsNovy() && m_druh == kDruhDalsi && ExistujeDalsi())
        return kChybaDalsiExistuje;
    if (m_castka == 0)
        return kChybaCastka;
    if (m_sazba == 0)
        return kChybaSazba;
    if (IsNovy() && m_druh == kDruhDo && ExistujeCastka(m_castka))
        return kChybaCastkaExistuje;
    return 0;
}

int CBoKPoplatekWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    // One of the two amounts is always 0, which is what InitFromRadek and ExistujeDalsi tell the
    // kinds apart by.
    const qint32 castkaDo = m_druh == kDruhDo ? m_castka : 0;
    const qint32 castkaDalsi = m_druh == kDruhDalsi ? m_castka : 0;
    const qint32 sazba = RoundToInt(m_sazba * 100);
    if (m_radek) {
        m_radek->castka_do = castkaDo;
        m_radek->castka_dalsi = castkaDalsi;
        m_radek->sazba = sazba;
    } else if (m_sazebnik) {
        m_sazebnik->Insert(
            CAoPoplatek(castkaDo, m_medium, sazba, castkaDalsi, m_platnostOd, InitDatumNull()));
    }
    SetModified(false);
    return 0;
}

int CBoKPoplatekWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || controlId != kIdDruh)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    // Texts and data are matched by position, so both lists must keep the same order.
    prvek->m_polozky = {platform::tr(kTextDo), platform::tr(kTextDalsi)};
    prvek->m_data = {kDruhDo, kDruhDalsi};
    return 1;
}
