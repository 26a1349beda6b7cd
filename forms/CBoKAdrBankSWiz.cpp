/*
 * Connects the address and bank data of a host form to the form framework. Most calls go straight
 * to the referenced data object, which must outlive this one. Beyond that, the class keeps the
 * control ids and the button picture: SetControlIds has to precede SetupControl, which recognises
 * the button and the two lists by those ids, and AfterLoad has to run before the button gets a
 * picture. The field callbacks exchange a value first and then adjust the data that depends on it.
 */
#include "forms/CBoKAdrBankSWiz.h"

#include "common/CItemSink.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"

CBoKAdrBankSWiz::CBoKAdrBankSWiz(CAoKSrazkaAData& data, CAoKontrolaData* vlastnik,
                                 const CAoParamDDX& param)
    : CAoKontrolaData(vlastnik, 0, param), m_data(data)
{
    // Constructing the block resets the host's data, so anything to be kept must be loaded
    // afterwards. The qualified name shows that no override in a derived class runs here.
    CBoKAdrBankSWiz::SetDefaults();
}

void CBoKAdrBankSWiz::SetControlIds(int tlacitko, int statCombo, int bankaCombo)
{
    m_nTlacitko = tlacitko;
    m_nStatCombo = statCombo;
    m_nBankaCombo = bankaCombo;
}

void CBoKAdrBankSWiz::SetAdresaIds(bool adresa, bool banka)
{
    m_data.SetAdresaIds(adresa, banka);
}

void CBoKAdrBankSWiz::LoadAdresa(qint32 org)
{
    m_data.LoadOrganizace(org, GetKontext());
}

void CBoKAdrBankSWiz::LoadAdresaFromVeta(const CAoVeta& veta, int prvni)
{
    m_data.ImportAdresa(veta, prvni, false, true, GetKontext());
}

void CBoKAdrBankSWiz::LoadBankFromVeta(const CAoVeta& veta, int prvni)
{
    m_data.ImportBankSpojeni(veta, prvni);
}

int CBoKAdrBankSWiz::Validate(int)
{
    return m_data.Validate(*this);
}

int CBoKAdrBankSWiz::Save(int)
{
    return m_data.Save(*this);
}

int CBoKAdrBankSWiz::CheckAdresa(int dosud)
{
    return m_data.CheckAdresa(*this, dosud);
}

void CBoKAdrBankSWiz::SetDefaults()
{
    m_data.Reset();
}

int CBoKAdrBankSWiz::ClearResults()
{
    m_data.Clear();
    return 0;
}

void CBoKAdrBankSWiz::AfterLoad()
{
    // Needs the loaded data, as both the picture and the bank address derive from it.
    m_nObrazek = m_data.m_bEvidencni ? kObrazekEvidencni : kObrazekPrazdny;
    m_data.LoadBankaAdresa(m_data.banka_id, GetKontext());
}

int CBoKAdrBankSWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    // A control the form lacks has id 0, so a controlId of 0 would otherwise match those unset
    // ids.
    if (!IsWindowValid(okno) || controlId == 0)
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    if (controlId == m_nTlacitko) {
        // The picture of the loaded address; pressing the button later changes the flag only.
        if (m_nObrazek == 0)
            return 0;
        prvek->m_nObrazek = m_nObrazek;
        return 1;
    }
    KontrolaPrvekSink sink(*prvek);
    if (controlId == m_nStatCombo) {
        // The state list is filled only while empty, so repeated setup adds no second set of
        // items.
        if (prvek->m_polozky.isEmpty())
            m_data.FillComboStat(sink, GetKontext());
        return 1;
    }
    if (controlId == m_nBankaCombo) {
        // Unlike the state list, this call is made on each setup and passes on whether the list
        // already has items.
        m_data.FillComboBanka(sink, m_data.m_bBankyStare != 0, !prvek->m_polozky.isEmpty(),
                              GetKontext());
        return 1;
    }
    return 0;
}

int CBoKAdrBankSWiz::OnUliceChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    // The exchange must come first, since the test has to see the new street. When it returns true
    // and the street is empty, the orientation number returns to its default.
    if (ExchangeValue(smer, hodnota, typ, pole) && m_data.ulice.isEmpty())
        m_data.cisor = CAoCisloOrient();
    return 0;
}

int CBoKAdrBankSWiz::OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    // CheckBanka runs only when the exchange returns true.
    if (ExchangeValue(smer, hodnota, typ, pole))
        m_data.CheckBanka(GetKontext());
    return 0;
}

int CBoKAdrBankSWiz::OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                    const KontrolaPole& pole)
{
    // The result is not used: outside kSmerLoad the bank is read even if the exchange returns
    // false.
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer != kSmerLoad)
        m_data.LoadBanka(GetKontext());
    return 0;
}

QString CBoKAdrBankSWiz::FormatAdresa(bool sStatem) const
{
    return m_data.FormatAdresa(sStatem, GetKontext());
}

QString CBoKAdrBankSWiz::FormatUlice() const
{
    return m_data.FormatUlice();
}

QString CBoKAdrBankSWiz::FormatObec() const
{
    return m_data.FormatObec();
}

QString CBoKAdrBankSWiz::FormatUcetVS() const
{
    return m_data.FormatUcetVS();
}

QString CBoKAdrBankSWiz::FormatUcet() const
{
    return m_data.FormatUcet();
}

QString CBoKAdrBankSWiz::FormatSymboly() const
{
    return m_data.FormatSymboly();
}
