#pragma once

#include "export/xml/CBoExportXML.h"
#include "reports/DpzvUctyUradu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

class COleDateTime;

// The frame of the employer's annual tax statements filed electronically: one document per tax
// office and settlement group of the statement's work table, each a file under "EXPORT_EPO"
// and the report year in the target folder, in the Windows-1250 envelope "Pisemnost". The
// records are all attributes; the tax subject "VetaP", the head of "VetaD", the tax offices'
// accounts and the contact person are the same in both statements.
//
// The files of one run are written into a staging folder and moved in together once every one
// is saved; only then do the files an earlier run of either statement wrote into the year's
// folder and this run does not write again go, those still as that run wrote them (files of
// anybody else stay). A run that fails leaves the folder as it was.
class CBoExportDpzvXML : public CBoExportXML
{
public:
    // 1 when every key was processed (the output path is then the year's folder); otherwise 0
    // with the reason in the failure text.
    int ExportXml(bool disketa, CDaoProgress* prubeh) override;

    // The file name of one tax office and settlement group: "-V" for group 0, "-P" otherwise.
    QString GetNazevSouboru(qint32 urad, quint8 skupina);

    // The employer's tax number as the filing takes it: a leading "CZ" and every "-" gone.
    static QString FormatDicEpo(const QString& dic);
    // "%d.%m.%Y"; empty for an empty or invalid date.
    static QString FormatDatumEpo(const COleDateTime& datum);
    // The contact's telephone with the extension in brackets: "224 123 456 (l. 12)".
    static QString FormatTelefonEpo(const QString& telefon, const QString& linka);

    // What tells the two statements apart in the frame.
    struct Druh
    {
        const char* dokument;  // the document element, "DPSVD1" or "DPZVD5"
        const char* uladis;    // "k_uladis" of "VetaD"
        const char* zkratka;   // "dokument" of "VetaD"
        const char* pocatecni; // the proposed file name's document part
        const char* soubory;   // the files' document part
        CDBSestavyDpzv::DpzvTabulka tabulka;
        quint16 kodPlatby;
        const char* predcisli; // the tax offices' account prefix where they have none
        bool datumyZaplaceni;  // the typed payment dates are filed
    };

protected:
    CBoExportDpzvXML(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                     const QString& tiskAdresar, const Druh& druh);

    // Every key is its own document; the single-document frame is not used.
    bool BuildDocument() override { return false; }

    // One key's document element; empty when the key lacks the rows the document needs.
    virtual CAoXMLNodePtr BuildPisemnost(const CAoXMLNodePtr& rodic,
                                         const CDBSestavyDpzv::keyDpzvG& klic) = 0;
    // A new document with the envelope; the document element in it.
    CAoXMLNodePtr AddPisemnost(const CAoXMLNodePtr& rodic);
    // A record "Veta…" of the document; every record but "VetaD" is followed by a line break.
    CAoXMLNodePtr AddVeta(const CAoXMLNodePtr& dokument, const char* nazev);
    void SetAttributeText(const char* nazev, const QString& hodnota, const CAoXMLNodePtr& prvek,
                          bool vynechatPrazdny = false);
    void SetAttributeLong(const char* nazev, qint64 cislo, const CAoXMLNodePtr& prvek,
                          bool vynechatNulu = false);

    // "k_uladis", "dokument", the withholding statement's "c_drp" and, from 2009, "c_ufo_cil".
    void AddHlavickaVetyD(const CAoXMLNodePtr& vetaD, qint32 urad, bool cisloDrp);
    // The tax subject; `ucetPlatce` writes the employer's own account after the postal code.
    void AddVetaP(const CAoXMLNodePtr& dokument, qint32 urad, bool kodUradu,
                  const DpzvUcetUradu* ucetPlatce);
    // The accounts of the offices that receive the statement's tax, in their slots.
    std::vector<DpzvUcetUradu> UctyUradu();

    quint16 Rok() const { return m_param.obdobiOd.GetRok(); }
    // The parameter text's paid amount of month 1 to 12, or with 13 the paid total; none when
    // the field is empty.
    std::optional<qint64> Zaplaceno(int mesic) const { return m_zaplaceno[std::size_t(mesic - 1)]; }
    // The payment date typed for month 1 to 12 ("%d.%m.%Y"); empty when none was typed.
    QString DatumZaplaceni(int mesic) const { return m_datumZaplaceni[std::size_t(mesic - 1)]; }
    std::optional<qint64> PocetZamestnancu(int mesic) const
    {
        return m_pocetZam[std::size_t(mesic - 1)];
    }

private:
    // The parameter text's fields; a number field that is no whole number is named in
    // `m_odmitnute`.
    void NacistParametry();
    std::optional<qint64> CisloParametru(int radek);
    QString DatumParametru(int radek);
    // The tax office's code (`ico_kod`, trimmed); empty without an office.
    QString KodUradu(qint32 urad);

    Druh m_druh;
    QString m_telefon;
    QString m_email;
    QString m_prijmeni;
    QString m_jmeno;
    std::array<std::optional<qint64>, 13> m_zaplaceno{};
    std::array<QString, 12> m_datumZaplaceni{};
    std::array<std::optional<qint64>, 12> m_pocetZam{};
    QStringList m_odmitnute;
};
