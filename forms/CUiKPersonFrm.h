#pragma once

#include "forms/CBoKPersonWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/KlasifikaceVyber.h"

#include <QString>
#include <functional>

class QWidget;

// The employee's personnel data page of the main window: previous surname, education with its
// classification code, telephones, military service, driving-licence groups, a personal data
// file kept outside the database, the temporary address, the credit of previous service and
// a note.
class CUiKPersonFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 15005;
    static constexpr int kCmd = 44138;

    static constexpr int kIdPredchozi = 5186;
    static constexpr int kIdVzdelani = CBoKPersonWiz::kIdVzdelani;
    static constexpr int kIdKkov = 5144;
    static constexpr int kIdKkovText = 5151;
    static constexpr int kIdObor = CBoKPersonWiz::kIdObor;
    static constexpr int kIdTelefon1 = 5139;
    static constexpr int kIdTelefon1Typ = CBoKPersonWiz::kIdTelefon1Typ;
    static constexpr int kIdTelefon2 = 5141;
    static constexpr int kIdTelefon2Typ = CBoKPersonWiz::kIdTelefon2Typ;
    static constexpr int kIdVojak = CBoKPersonWiz::kIdVojak;
    // The driving-licence groups A, B, C, D, E and T.
    static constexpr int kIdSkupinaA = 5132;
    static constexpr int kIdOsdata = 5146;
    static constexpr int kIdPoznamka = 5148;
    static constexpr int kIdAdresaEldp = 5149;
    static constexpr int kIdObec = 5125;
    static constexpr int kIdPsc = 5131;
    static constexpr int kIdCast = 5127;
    static constexpr int kIdCisDom = 5126;
    static constexpr int kIdCisDomTyp = CBoKPersonWiz::kIdCisDomTyp;
    static constexpr int kIdUlice = 5128;
    static constexpr int kIdOrient = 5129;
    static constexpr int kIdPosta = 5130;
    static constexpr int kIdStat = CBoKPersonWiz::kIdStat;
    static constexpr int kIdZapocetNarozeni = 5451;
    static constexpr int kIdZapocetDatum = 5424;
    static constexpr int kIdZapocet = 5449;
    static constexpr int kIdVypocetDatum = 5425;
    static constexpr int kIdVypocet = 5448;
    static constexpr int kIdOsobniData = 5147;
    static constexpr int kIdOtevritSoubor = 5150;
    static constexpr int kIdVyberKkov = 5145;
    // The shell's refusal to open the personal data file.
    static constexpr int kNelzeOtevrit = 6175;

    // The file dialog (true with a path chosen), the question before a file is opened, and
    // the opening itself (true when done); replaceable for tests.
    using VyberSouboru = std::function<bool(QString& cesta)>;
    using Potvrzeni = std::function<bool(const QString& cesta)>;
    using Otevreni = std::function<bool(const QString& cesta)>;
    // The classification picker over the file, starting at the code: true when an entry was
    // confirmed, with its code and text.
    using VyberKlasifikace =
        std::function<bool(const QString& cesta, const QString& kod, KlasifikaceVyber& vyber)>;

    explicit CUiKPersonFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);

    CBoKPersonWiz& GetKontroler() { return m_mapa.GetData(); }
    void SetVyberSouboru(VyberSouboru vyber) { m_vyberSouboru = std::move(vyber); }
    void SetPotvrzeni(Potvrzeni potvrzeni) { m_potvrzeni = std::move(potvrzeni); }
    void SetOtevreni(Otevreni otevreni) { m_otevreni = std::move(otevreni); }
    void SetVyberKlasifikace(VyberKlasifikace vyber) { m_vyberKlasifikace = std::move(vyber); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    // Loads the open employee; the temporary address takes part in the modified flag.
    void OnInitialUpdate() override;

    void OnOsobniData();
    void OnOtevritSoubor();
    void OnKodKkov();

private:
    CBoKontrolaMapa<CBoKPersonWiz> m_mapa;
    VyberSouboru m_vyberSouboru;
    Potvrzeni m_potvrzeni;
    Otevreni m_otevreni;
    VyberKlasifikace m_vyberKlasifikace;
};
