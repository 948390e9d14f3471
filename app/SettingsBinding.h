#pragma once

class MainWindow;

void LoadSettings(MainWindow& window);
void SaveSettings(MainWindow& window);
