#pragma once

// What the firm's data updates after an upgrade ask of the period state and the engine,
// recorded; the recalculation answers as told.

#include "TestProgress.h"
#include "db/CDaoPoUpgrade.h"
#include "db/CDaoSlozkyCil.h"
#include "db/CDaoTarifStav.h"
#include "platform/COleDateTime.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// The classes the firm has, as the tariff state knows them.
class PoUpgradeTridy : public CDaoTarifStav
{
public:
    void SetObdobi(const CAoObdobi&, const CAoObdobi&) override {}
    void AddText(qint16 tridaId, const QString&, const QString&) override { tridy.insert(tridaId); }
    bool HasTrida(qint16 tridaId) const override { return tridy.count(tridaId) != 0; }
    void AddAktualni(const CDaoTarifRadek&) override {}
    void AddNasledujici(const CDaoTarifRadek&) override {}
    int AddHistorie(quint8, quint8, const CAoObdobi&, const CAoObdobi&) override { return 1; }
    void AddDoHistorie(int, const CDaoTarifRadek&) override {}
    void ClearMesice(quint8, quint8, const CAoObdobi&, const CAoObdobi&) override {}
    std::set<qint16> tridy;
};

// The catalogue read at the login: component 3000 holds the word 0x0181, every built-in word
// is 0x01.
class PoUpgradeKatalog : public CDaoSlozkyCil
{
public:
    void SetPopis(quint16, const CDaoPopisSlozkaHodnoty&) override {}
    void SetText(quint16, const QString&, const QString&, const QString&, QChar) override {}
    void AddVestaveneRozlozeni() override {}
    quint16 GetInformace(quint16 kod) const override { return kod == 3000 ? 0x0181 : 0; }
    quint16 GetDefaultInformace(quint16) const override { return 0x01; }
};

// Records what the run asks of the firm's period state; the recalculation answers as told.
class PoUpgradeZaznam : public CDaoPoUpgrade
{
public:
    qint32 GetFirma() const override { return 1; }
    qint32 GetOrganizaceFirmy() const override { return organizace; }
    quint16 GetCisloPracFirmy() const override { return cisloPrac; }
    std::optional<qint32> GetTisknoutUzivatele(quint16 kodLst) const override
    {
        const auto it = tisknout.find(kodLst);
        return it == tisknout.end() ? std::nullopt : std::optional<qint32>(it->second);
    }
    std::optional<qint32> ZeptatKategorieNahrad() override
    {
        volani << QStringLiteral("kategorie");
        return kategorie;
    }
    void UlozitKategorieNahrad(qint32 k) override
    {
        volani << QStringLiteral("uloz kategorie %1").arg(k);
    }
    quint16 GetRokObdobi() const override { return rok; }
    void GenerujSvatky(int r) override { volani << QStringLiteral("svatky %1").arg(r); }
    void SetVerzeFirmy(qint32 verze) override { volani << QStringLiteral("verze %1").arg(verze); }
    void NacistFirmu() override { volani << QStringLiteral("nacti"); }
    bool PrepocetPracovniku(qint32 stara, qint32 nova) override
    {
        volani << QStringLiteral("prepocet %1 %2").arg(stara).arg(nova);
        return dokoncit;
    }
    // The data set's settings, as the login keeps them between runs.
    std::optional<qint32> GetVerzePredPrepoctem() const override { return predPrepoctem; }
    void SetVerzePredPrepoctem(std::optional<qint32> verze) override { predPrepoctem = verze; }
    std::vector<quint16> GetSlozkySVypoctem(quint16 od, quint16 do_,
                                            const std::vector<quint8>& vypocty) const override
    {
        // The firm's employer's pension contribution 4010 has the method 'W' (87).
        const bool w = std::find(vypocty.begin(), vypocty.end(), 87) != vypocty.end();
        return (w && od <= 4010 && do_ >= 4010) ? std::vector<quint16>{4010}
                                                : std::vector<quint16>{};
    }
    void PruchodPracovniku(qint32 verze) override
    {
        volani << QStringLiteral("pruchod %1").arg(verze);
        if (kurzor > 0)
            ++pruchodySKurzorem;
    }
    // Every built-in definition here: tax byte 0x40, information word 0x0100, summation 0x35,
    // category 2; the catalogue's accounts are the code times ten.
    CDaoPopisSlozkaHodnoty GetVychoziPopis(quint16) const override
    {
        ++(kurzor > 0 ? vychoziSKurzorem : vychoziBezKurzoru);
        CDaoPopisSlozkaHodnoty h;
        h.danzapocet = 0x40;
        h.informace = 0x0100;
        h.infsumace = 0x35;
        h.infkategor = 2;
        return h;
    }
    CDaoTarifStav& GetTarifStav() override { return tarify; }
    void NacistTarify() override { ++nacteniTarifu; }
    QString GetFirmaNazev() const override { return QStringLiteral("Pila"); }
    void BeginWaitCursor() override
    {
        ++kurzor;
        ++zapnutiKurzoru;
    }
    void EndWaitCursor() override { --kurzor; }
    std::unique_ptr<CDaoProgress> NovyPrubeh() override
    {
        return std::make_unique<TestProgress>(prubehy);
    }
    // Class k's guaranteed wages here: k thousand crowns a month, k × 10 hundredths an hour.
    void GetZarucenaMzda(quint8 trida, const COleDateTime&, qint32& mesicni,
                         qint32& hodinova) const override
    {
        mesicni = trida * 1000;
        hodinova = trida * 10;
    }
    const CDaoSlozkyCil& GetKatalog() const override { return katalog; }
    qint32 GetUcetMd(quint16 kod) const override { return kod * 10; }
    qint32 GetUcetDal(quint16 kod) const override { return kod * 10 + 1; }

    quint16 rok = 2010;
    std::optional<qint32> kategorie;
    qint32 organizace = 0;
    quint16 cisloPrac = 0;
    std::map<quint16, qint32> tisknout;
    bool dokoncit = true;
    std::optional<qint32> predPrepoctem;
    PoUpgradeTridy tarify;
    PoUpgradeKatalog katalog;
    int nacteniTarifu = 0;
    QStringList volani;
    QStringList prubehy;
    // The wait cursor's depth now and how often it was begun; the built-in definitions read
    // (one per component created) with and without it.
    int kurzor = 0;
    int zapnutiKurzoru = 0;
    mutable int vychoziSKurzorem = 0;
    mutable int vychoziBezKurzoru = 0;
    // The employee passes that ran while the wait cursor was shown.
    int pruchodySKurzorem = 0;
};
