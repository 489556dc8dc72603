#pragma once

// Makes the built-in configuration templates (:/resources/config/) available.
void initConfigResources();
