#pragma once
// A file of a layer with rooms that sits in none of them.
