#pragma once

#include <QString>

// The syntax table behind the page "正则语法" and the symbol bar: 31 lines separated by CR LF
// (none after the last), each "symbol::description".
QString SyntaxTableText();

// The catalogue of classic expressions behind the combo box: 37 lines separated by CR LF (none
// after the last); five group headers "*** name ***" and 32 items "title::pattern".
QString ClassicCatalogueText();
