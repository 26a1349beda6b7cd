#pragma once

#include "forms/CBoKSrazkaSrWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKHromadnePpg.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <vector>

class CAoKSrazkaSData;
class CDataExchange;

// The first page of the deduction sheet: the amounts of an advance, deduction or contribution,
// its payment method, note, "Trvale" and cost objects. The component's calculation method
// chooses the template and with it the controls that are bound; methods without a template of
// their own get the generic one with nothing bound.
class CUiKSrazkaSrPpg : public CUiKHromadnePpg
{
public:
    static constexpr int kIddVychozi = 14006;
    static constexpr int kIddKc = 14073;
    static constexpr int kIddZivPrac = 14074;
    static constexpr int kIddKusy = 14075;
    static constexpr int kIddZbyva = 14076;
    static constexpr int kIddUrok = 14077;
    static constexpr int kIddPenzPrac = 14078;
    static constexpr int kIddProcenta = 14079;
    static constexpr int kIddPujcka = 14080;
    static constexpr int kIddVyplata = 14081;
    static constexpr int kIddVyzivne = 14082;
    static constexpr int kIddZalohaPlus = 14083;
    static constexpr int kIddZalohaDatum = 14084;
    static constexpr int kIddZalohaMinus = 14086;
    static constexpr int kIddPenzZam = 14094;
    static constexpr int kIddZivZam = 14095;
    static constexpr int kIddValuta = 14115;

    static constexpr int kIdSrazka = 4120;
    static constexpr int kIdCelkem = 4147;
    static constexpr int kIdMinula = 4149;
    static constexpr int kIdJednotek = 4129;
    static constexpr int kIdDatumVyplaty = 4176;
    static constexpr int kIdRc = 4114;
    static constexpr int kIdIdentifikace = 4113;
    static constexpr int kIdPocetVyzivovanych = 4165;
    static constexpr int kIdVyzivovana1 = 4155;
    static constexpr int kIdPopisMeny = 4172;

    CUiKSrazkaSrPpg(quint16 kod, CAoKSrazkaSData* data, QList<CUiXKontrolaPpg*>* stranky,
                    const CBoFormKontext& kontext);

    static int GetDialogId(quint16 kod, const CBoFormKontext& kontext);
    static int GetDialogIdVypoctu(quint8 vypocet);

    CBoKSrazkaSrWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;

    // One bound control of a template: its rule and the label it stands under.
    struct Radek
    {
        int id = 0;
        int typ = 0;
        KontrolaPole pole;
        CBoKontrolaMapa<CBoKSrazkaSrWiz, CAoKSrazkaSData>::Callback callback = nullptr;
        bool required = false;
        quint32 stav = 0;
        int linked = 0;
        int delka = 0;
        QString popis;
    };

private:
    // The rules of the page's template, in their order.
    std::vector<Radek> GetRadky();
    void VytvoritPrvky();
    void obnovitPopisMeny();

    CBoKontrolaMapa<CBoKSrazkaSrWiz, CAoKSrazkaSData> m_mapa;
    CAoKSrazkaSData& m_data;
    quint8 m_vypocet = 0;
    // "Trvale" is bold while it is checked.
    QFont m_tucne;
    QFont m_obycejne;
};
