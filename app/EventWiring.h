#pragma once

class MainWindow;

void WireMainWindowEvents(MainWindow& window);
