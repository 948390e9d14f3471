#pragma once

class MainWindow;

void ConnectReferenceAids(MainWindow& window);
