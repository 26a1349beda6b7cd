#pragma once

#include "db/recordsets/CAoPlatbaRadek.h"
#include "export/text/CBoExportPM.h"

#include <QString>
#include <QStringList>
#include <vector>

// One group of a clearing file: orders of one payer account and due date, at most the
// group size.
class CBoCNBSkupina
{
public:
    virtual ~CBoCNBSkupina() = default;
    // Takes the order unless the group is full or the order's payer or due date differs from
    // the last one's; counts it in `umisteno` and `radky`.
    virtual bool AddPlatba(const CAoPlatbaRadek& platba, int& umisteno, int& radky, int velikost);
    const std::vector<CAoPlatbaRadek>& Platby() const { return m_platby; }

private:
    std::vector<CAoPlatbaRadek> m_platby;
};

// One accounting file ("1501"): at most 98 groups and 995 lines.
class CBoCNBSoubor
{
public:
    CBoCNBSoubor(int nejvicePolozek, int velikostSkupiny)
        : m_nejvicePolozek(nejvicePolozek), m_velikostSkupiny(velikostSkupiny)
    {
    }
    virtual ~CBoCNBSoubor() = default;
    virtual bool AddPlatba(const CAoPlatbaRadek& platba, int& umisteno, int& radky);
    const std::vector<CBoCNBSkupina>& Skupiny() const { return m_skupiny; }

private:
    std::vector<CBoCNBSkupina> m_skupiny;
    int m_nejvicePolozek;
    int m_velikostSkupiny;
};

// One data file ("d.KPC") with its accounting files, and the lines of the file, of its cover
// sheet ("p.PRU") and of the printed transcript.
class CBoCNBDatSoubor
{
public:
    CBoCNBDatSoubor(int nejvicePolozek, int velikostSkupiny)
        : m_nejvicePolozek(nejvicePolozek), m_velikostSkupiny(velikostSkupiny)
    {
    }
    virtual ~CBoCNBDatSoubor() = default;
    // False when the data file is full.
    virtual bool AddPlatba(const CAoPlatbaRadek& platba);

    int GetOpisLines(QStringList& radky) const;
    int GetPruvodkaLines(QStringList& radky) const;
    const QStringList& GetDataLines() const { return m_dataRadky; }
    const std::vector<CBoCNBSoubor>& Soubory() const { return m_soubory; }

    void AddDataLine(const QString& radek);
    void AddPruvodkaLine(const QString& radek);
    void AddOpisLine(const QString& radek);
    void Vyprazdnit();

    int m_pocetOpisu = 0;
    int m_pocetPolozek = 0;
    qint64 m_sumaSkupin = 0; // hundredths
    qint64 m_sumaPolozek = 0;

private:
    QStringList m_dataRadky;
    QStringList m_opisRadky;
    QStringList m_pruvodkaRadky;
    std::vector<CBoCNBSoubor> m_soubory;
    int m_radky = 0;
    int m_nejvicePolozek;
    int m_velikostSkupiny;
    int m_umisteno = 0;
};

// A bank payment medium in the banks' clearing layout: data files of accounting files of
// groups of orders within the layout's limits, each with its cover sheet. The accounting files
// are numbered on from the medium's file counter, which the medium keeps as it is.
class CBoExportPMCNB : public CBoExportPM
{
public:
    CBoExportPMCNB(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                   const QString& exportAdresar);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;
    quint16 GetFormatMedia() const override { return 0; }

    // Builds every data file's lines (for the transcript: without a secret part); 1.
    int PrepareMedium();
    const std::vector<CBoCNBDatSoubor>& GetSoubory() const { return m_soubory; }
    // The path of data file `cislo` ("d.KPC") or of its cover sheet ("p.PRU").
    QString GetNumberedFilePath(int cislo, const QString& typ) const;
    // The cover sheet's name beside the data file `data`: never the data file's own name.
    static QString NazevPruvodky(const QString& data);

private:
    void BuildMedium();
    void BuildUcetniSoubor(CBoCNBDatSoubor& dat, const CBoCNBSoubor& soubor, int sss);
    void BuildSkupina(CBoCNBDatSoubor& dat, const CBoCNBSkupina& skupina);

    int m_nejvicePolozek = 0;
    int m_velikostSkupiny = 32;
    std::vector<CBoCNBDatSoubor> m_soubory;
};
