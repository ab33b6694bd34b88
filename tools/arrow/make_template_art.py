#!/usr/bin/env python3
"""Writes data/GameSwf/ArrowTemplate.art, the arrow games' shared parts."""
import arrow_art

if __name__ == "__main__":
    arrow_art.write_template()
