#pragma once

class MainWindow;

void BuildClassicCatalogue(MainWindow& window);
