#pragma once

class MainWindow;

void ConnectTutorialLinks(MainWindow& window);
