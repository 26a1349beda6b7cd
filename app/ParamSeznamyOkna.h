#pragma once

class QWidget;

// The windows of the parameter lists (salary tariffs; currencies and countries; budgets) over
// the open document, the UI state and the record locator.
QWidget* VytvoritTarifyView(QWidget* parent);
QWidget* VytvoritValutyView(QWidget* parent);
QWidget* VytvoritRozpocetView(QWidget* parent);
