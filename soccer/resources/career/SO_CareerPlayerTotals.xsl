<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="utf-8" doctype-system="about:legacy-compat"/>

<xsl:template match="/">
  <xsl:variable name="players" select="socareer/player[normalize-space(@NUMBER) != 'TM' and season]"/>
  <xsl:variable name="team" select="socareer/totals/season[@year='TOTAL']"/>
  <html>
    <head>
      <meta charset="utf-8"/>
      <title>Player Career Totals Report</title>
      <xsl:call-template name="style"/>
    </head>
    <body>
      <h2>Player Career Totals Report</h2>
      <div class="team"><xsl:value-of select="socareer/team/@name"/></div>
      <table class="stats">
        <caption>OFFENSE</caption>
        <xsl:call-template name="offense-head"><xsl:with-param name="label" select="'Player'"/></xsl:call-template>
        <xsl:for-each select="$players">
          <xsl:apply-templates select="season[last()]" mode="offense"><xsl:with-param name="label" select="@NameLastFirst"/></xsl:apply-templates>
        </xsl:for-each>
        <xsl:apply-templates select="$team" mode="offense">
          <xsl:with-param name="label" select="'Team'"/><xsl:with-param name="bold" select="true()"/>
        </xsl:apply-templates>
      </table>
      <table class="stats">
        <caption>GOALIE</caption>
        <xsl:call-template name="goalie-head"><xsl:with-param name="label" select="'Player'"/></xsl:call-template>
        <xsl:for-each select="$players">
          <xsl:apply-templates select="season[last()]" mode="goalie"><xsl:with-param name="label" select="@NameLastFirst"/></xsl:apply-templates>
        </xsl:for-each>
        <xsl:apply-templates select="$team" mode="goalie">
          <xsl:with-param name="label" select="'Team'"/><xsl:with-param name="bold" select="true()"/>
        </xsl:apply-templates>
      </table>
      <xsl:call-template name="credit"/>
    </body>
  </html>
</xsl:template>

<!--CareerTables-->
</xsl:stylesheet>
